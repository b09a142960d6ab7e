// Drive C: as a .zip archive: written for download, read back when the user loads one.
//
// The archive holds C:'s folders and files under their names relative to C: (UTF-8,
// "/" between folders), each file deflated when that makes it smaller, else stored.
// Reading takes what any archiver writes (stored and deflated entries, data
// descriptors, code page 437 or UTF-8 names) and refuses the archive whole, naming the
// reason, when an entry would leave C: (an absolute name, a drive letter, "..", a
// symbolic link) or the archive is damaged (no end record, an entry out of bounds, data
// that does not inflate to its size and CRC-32, two entries of one name). Inflating is
// the browser's own (DecompressionStream).
'use strict';

const DriveZip = (() => {
  // Above this the archive is refused: the drive lives in the page's memory.
  const kMostBytes = 256 * 1024 * 1024;
  const kMostEntries = 65535;

  // The characters of code page 437 from 128 on, for names without the UTF-8 flag.
  const kCp437High =
    'ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐' +
    '└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0';

  class Refusal extends Error {}

  const crcTable = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; n++) {
      let c = n;
      for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
    return table;
  })();

  function crc32(bytes) {
    let crc = 0xffffffff;
    for (let i = 0; i < bytes.length; i++) crc = crcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
    return (crc ^ 0xffffffff) >>> 0;
  }

  async function throughStream(bytes, transform) {
    const stream = new Blob([bytes]).stream().pipeThrough(transform);
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  // The inflated data, which must come to exactly `size` bytes.
  async function inflate(bytes, size, name) {
    const reader = new Blob([bytes]).stream()
      .pipeThrough(new DecompressionStream('deflate-raw')).getReader();
    const out = new Uint8Array(size);
    let at = 0;
    try {
      for (;;) {
        const {done, value} = await reader.read();
        if (done) break;
        if (at + value.length > size) throw new Refusal(`${name}: more data than its size`);
        out.set(value, at);
        at += value.length;
      }
    } catch (e) {
      reader.cancel().catch(() => {});
      if (e instanceof Refusal) throw e;
      throw new Refusal(`${name}: its data does not inflate (${e.message})`);
    }
    if (at !== size) throw new Refusal(`${name}: less data than its size`);
    return out;
  }

  function dosDateTime(date) {
    const year = Math.min(Math.max(date.getFullYear(), 1980), 2107);
    return {
      time: (date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1),
      day: ((year - 1980) << 9) | ((date.getMonth() + 1) << 5) | date.getDate(),
    };
  }

  // entries: [{path: 'VEROX/DATEN', folder: true} | {path, data: Uint8Array}, mtime: Date].
  async function write(entries) {
    const encoder = new TextEncoder();
    const parts = [];
    const central = [];
    let offset = 0;
    for (const entry of entries) {
      const name = encoder.encode(entry.folder ? entry.path + '/' : entry.path);
      const data = entry.folder ? new Uint8Array(0) : entry.data;
      let method = 0;
      let stored = data;
      if (data.length > 64) {
        const deflated = await throughStream(data, new CompressionStream('deflate-raw'));
        if (deflated.length < data.length) {
          method = 8;
          stored = deflated;
        }
      }
      const crc = crc32(data);
      const {time, day} = dosDateTime(entry.mtime || new Date());
      const local = new DataView(new ArrayBuffer(30));
      local.setUint32(0, 0x04034b50, true);
      local.setUint16(4, 20, true);
      local.setUint16(6, 0x0800, true);  // names in UTF-8
      local.setUint16(8, method, true);
      local.setUint16(10, time, true);
      local.setUint16(12, day, true);
      local.setUint32(14, crc, true);
      local.setUint32(18, stored.length, true);
      local.setUint32(22, data.length, true);
      local.setUint16(26, name.length, true);
      const header = new DataView(new ArrayBuffer(46));
      header.setUint32(0, 0x02014b50, true);
      header.setUint16(4, (3 << 8) | 20, true);  // made on Unix, by version 2.0
      header.setUint16(6, 20, true);
      header.setUint16(8, 0x0800, true);
      header.setUint16(10, method, true);
      header.setUint16(12, time, true);
      header.setUint16(14, day, true);
      header.setUint32(16, crc, true);
      header.setUint32(20, stored.length, true);
      header.setUint32(24, data.length, true);
      header.setUint16(28, name.length, true);
      const mode = entry.folder ? 0o40755 : 0o100644;
      header.setUint32(38, ((mode << 16) | (entry.folder ? 0x10 : 0)) >>> 0, true);
      header.setUint32(42, offset, true);
      parts.push(new Uint8Array(local.buffer), name, stored);
      central.push(new Uint8Array(header.buffer), name);
      offset += 30 + name.length + stored.length;
    }
    const centralSize = central.reduce((sum, part) => sum + part.length, 0);
    const end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, entries.length, true);
    end.setUint16(10, entries.length, true);
    end.setUint32(12, centralSize, true);
    end.setUint32(16, offset, true);
    return new Uint8Array(await new Blob([...parts, ...central, new Uint8Array(end.buffer)])
      .arrayBuffer());
  }

  function decodeName(bytes, utf8) {
    if (utf8) {
      try {
        return new TextDecoder('utf-8', {fatal: true}).decode(bytes);
      } catch (e) {
        throw new Refusal('an entry\'s name is not UTF-8 as its flag says');
      }
    }
    let name = '';
    for (const b of bytes) name += b < 128 ? String.fromCharCode(b) : kCp437High[b - 128];
    return name;
  }

  // The entry's path inside C:, or a refusal when it would leave C: or is no name.
  function drivePath(name) {
    if (/^[\\/]/.test(name) || /^[A-Za-z]:/.test(name)) {
      throw new Refusal(`the entry "${name}" would leave C: (an absolute name)`);
    }
    const parts = [];
    for (const part of name.split(/[\\/]/)) {
      if (part === '' || part === '.') continue;
      if (part === '..') throw new Refusal(`the entry "${name}" would leave C: ("..")`);
      if (/[\u0000-\u001f:]/.test(part)) {
        throw new Refusal(`the entry "${name}" has a character no file name may hold`);
      }
      parts.push(part);
    }
    return parts.join('/');
  }

  // The archive's entries, in the form `write` takes, checked whole before any is given.
  async function read(buffer) {
    const bytes = new Uint8Array(buffer);
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    let end = -1;
    for (let at = bytes.length - 22; at >= Math.max(0, bytes.length - 22 - 65535); at--) {
      if (view.getUint32(at, true) === 0x06054b50) {
        end = at;
        break;
      }
    }
    if (end < 0) throw new Refusal('it is no zip archive, or its end is missing');
    const count = view.getUint16(end + 10, true);
    const centralSize = view.getUint32(end + 12, true);
    const centralStart = view.getUint32(end + 16, true);
    if (view.getUint16(end + 4, true) !== 0 || view.getUint16(end + 8, true) !== count) {
      throw new Refusal('archives split over several files are not read');
    }
    if (count === 0xffff || centralStart === 0xffffffff) {
      throw new Refusal('ZIP64 archives are not read');
    }
    if (centralStart + centralSize > end) throw new Refusal('its directory lies outside the file');
    if (count === 0) throw new Refusal('it holds nothing');
    if (count > kMostEntries) throw new Refusal('it holds too many entries');

    const entries = [];
    const kinds = new Map();  // path -> 'file' | 'folder'
    let total = 0;
    let at = centralStart;
    for (let i = 0; i < count; i++) {
      if (at + 46 > centralStart + centralSize || view.getUint32(at, true) !== 0x02014b50) {
        throw new Refusal('its directory is damaged');
      }
      const madeOn = view.getUint16(at + 4, true) >> 8;
      const flags = view.getUint16(at + 8, true);
      const method = view.getUint16(at + 10, true);
      const crc = view.getUint32(at + 16, true);
      const packed = view.getUint32(at + 20, true);
      const size = view.getUint32(at + 24, true);
      const nameLength = view.getUint16(at + 28, true);
      const extraLength = view.getUint16(at + 30, true);
      const commentLength = view.getUint16(at + 32, true);
      const external = view.getUint32(at + 38, true);
      const localStart = view.getUint32(at + 42, true);
      if (at + 46 + nameLength > centralStart + centralSize) {
        throw new Refusal('its directory is damaged');
      }
      const rawName = decodeName(bytes.subarray(at + 46, at + 46 + nameLength), flags & 0x0800);
      at += 46 + nameLength + extraLength + commentLength;

      const path = drivePath(rawName);
      const unixType = (external >>> 16) & 0o170000;
      if (madeOn === 3 && unixType === 0o120000) {
        throw new Refusal(`the entry "${rawName}" is a symbolic link, which could lead out of C:`);
      }
      if (flags & 0x0001) throw new Refusal(`the entry "${rawName}" is encrypted`);
      if (packed === 0xffffffff || size === 0xffffffff || localStart === 0xffffffff) {
        throw new Refusal('ZIP64 archives are not read');
      }
      const folder = /[\\/]$/.test(rawName) || (madeOn === 3 && unixType === 0o040000) ||
        (madeOn === 0 && (external & 0x10) !== 0);
      if (path === '') {
        if (folder) continue;  // "./" names C: itself
        throw new Refusal(`the entry "${rawName}" names no file`);
      }
      const kind = folder ? 'folder' : 'file';
      const seen = kinds.get(path);
      if (seen && (seen === 'file' || kind === 'file')) {
        throw new Refusal(`"${path}" is in it twice`);
      }
      kinds.set(path, kind);
      if (folder) {
        entries.push({path, folder: true});
        continue;
      }
      if (method !== 0 && method !== 8) {
        throw new Refusal(`the entry "${rawName}" is compressed in a way this page cannot read`);
      }
      total += size;
      if (total > kMostBytes) throw new Refusal('its files are too large for the page\'s drive');
      if (localStart + 30 > centralStart || view.getUint32(localStart, true) !== 0x04034b50) {
        throw new Refusal(`the entry "${rawName}" lies outside the archive`);
      }
      const dataStart = localStart + 30 + view.getUint16(localStart + 26, true) +
        view.getUint16(localStart + 28, true);
      if (dataStart + packed > centralStart) {
        throw new Refusal(`the entry "${rawName}" lies outside the archive`);
      }
      const stored = bytes.subarray(dataStart, dataStart + packed);
      let data;
      if (method === 0) {
        if (packed !== size) throw new Refusal(`${rawName}: its sizes do not agree`);
        data = stored.slice();
      } else {
        data = await inflate(stored, size, rawName);
      }
      if (crc32(data) !== crc) throw new Refusal(`${rawName}: its data is damaged (CRC-32)`);
      entries.push({path, data});
    }
    // A file cannot also be the folder of another entry.
    for (const [path, kind] of kinds) {
      for (let cut = path.indexOf('/'); cut >= 0; cut = path.indexOf('/', cut + 1)) {
        if (kinds.get(path.slice(0, cut)) === 'file') {
          throw new Refusal(`"${path.slice(0, cut)}" is both a file and a folder in it`);
        }
      }
    }
    return entries;
  }

  return {read, write, crc32, Refusal};
})();
