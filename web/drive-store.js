// The page's drives, kept in the browser's storage between visits.
//
// The program works on the files under /verox in Emscripten's memory file system (C: is
// /verox/C). The store keeps one IndexedDB record for each folder and file there, keyed
// by its path below /verox, and lays them all back before the program starts.
//
// A sync takes a snapshot between two cycles of the shell (page scripts run only while
// the shell waits for its next frame), so it sees every file as the shell left it: a
// file written whole by a rename is there old or new, never half. The snapshot's
// changes (the files whose node or modification time differ from what the store holds,
// and the paths that are gone) go to IndexedDB in one transaction, which lands whole or
// not at all. A file written in the very millisecond of a snapshot may change again
// within it unseen; it is taken again at the next sync.
'use strict';

class DriveStore {
  constructor(fs, root) {
    this.fs = fs;
    this.root = root;
    this.db = null;
    this.held = new Map();  // path below the root -> 'ino:mtime' of what the store holds
    this.syncing = null;    // the sync under way
  }

  // Opens the browser's store; false (and nothing kept) when the browser gives none.
  async open() {
    try {
      this.db = await new Promise((resolve, reject) => {
        const request = indexedDB.open('verox-drives', 1);
        request.onupgradeneeded = () => request.result.createObjectStore('entries');
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
        request.onblocked = () => reject(new Error('the store is held by another tab'));
      });
      return true;
    } catch (e) {
      this.db = null;
      return false;
    }
  }

  // Every kept folder and file into the file system, before the program starts.
  async load() {
    this.fs.mkdirTree(this.root);
    if (!this.db) return 0;
    const transaction = this.db.transaction('entries', 'readonly');
    const store = transaction.objectStore('entries');
    const [keys, values] = await Promise.all(
      [DriveStore.request(store.getAllKeys()), DriveStore.request(store.getAll())]);
    const records = keys.map((key, i) => [key, values[i]]);
    // Folders sort before what they hold.
    records.sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
    for (const [path, record] of records) {
      const full = this.root + '/' + path;
      if (record.folder) {
        this.fs.mkdirTree(full);
      } else {
        this.fs.mkdirTree(full.slice(0, full.lastIndexOf('/')));
        this.fs.writeFile(full, record.data);
      }
      this.held.set(path, this.signature(full));
    }
    return records.length;
  }

  signature(full) {
    const stat = this.fs.stat(full);
    return stat.ino + ':' + stat.mtime.getTime();
  }

  // The folders and files under the root now, with the data of those the store lacks.
  snapshot() {
    const now = Date.now();
    const seen = new Map();
    const puts = [];
    const walk = (relative) => {
      const full = relative ? this.root + '/' + relative : this.root;
      for (const name of this.fs.readdir(full)) {
        if (name === '.' || name === '..') continue;
        const path = relative ? relative + '/' + name : name;
        const stat = this.fs.stat(full + '/' + name);
        const folder = this.fs.isDir(stat.mode);
        if (!folder && !this.fs.isFile(stat.mode)) continue;
        // Written in this very millisecond: it may still change unseen; take it next time.
        const signature = stat.mtime.getTime() >= now ? 'again' :
          stat.ino + ':' + stat.mtime.getTime();
        seen.set(path, signature);
        if (this.held.get(path) !== signature || signature === 'again') {
          puts.push(folder ? {path, record: {folder: true}} :
            {path, record: {data: this.fs.readFile(full + '/' + name)}});
        }
        if (folder) walk(path);
      }
    };
    walk('');
    const deletes = [...this.held.keys()].filter((path) => !seen.has(path));
    return {seen, puts, deletes};
  }

  // Keeps what the file system holds now. Resolves when it is kept (at once when there
  // was nothing new); rejects when the browser refused it, which leaves the store as it
  // was, to be tried again at the next sync.
  sync() {
    if (this.syncing) return this.syncing.catch(() => {}).then(() => this.sync());
    const snapshot = this.snapshot();
    if (!this.db || (snapshot.puts.length === 0 && snapshot.deletes.length === 0)) {
      if (!this.db) this.held = snapshot.seen;
      return Promise.resolve();
    }
    this.syncing = new Promise((resolve, reject) => {
      const transaction = this.db.transaction('entries', 'readwrite');
      const store = transaction.objectStore('entries');
      transaction.oncomplete = () => {
        this.held = snapshot.seen;
        resolve();
      };
      transaction.onabort = () => reject(transaction.error || new Error('the sync was aborted'));
      try {
        for (const path of snapshot.deletes) store.delete(path);
        for (const {path, record} of snapshot.puts) store.put(record, path);
      } catch (e) {
        transaction.abort();
      }
    }).finally(() => {
      this.syncing = null;
    });
    return this.syncing;
  }

  // The folders and files of one drive (its letter's folder), for DriveZip.write.
  driveEntries(letter) {
    const entries = [];
    const top = this.root + '/' + letter;
    const walk = (relative) => {
      const full = relative ? top + '/' + relative : top;
      for (const name of this.fs.readdir(full).sort()) {
        if (name === '.' || name === '..') continue;
        const path = relative ? relative + '/' + name : name;
        const stat = this.fs.stat(full + '/' + name);
        if (this.fs.isDir(stat.mode)) {
          entries.push({path, folder: true, mtime: stat.mtime});
          walk(path);
        } else if (this.fs.isFile(stat.mode)) {
          entries.push({path, data: this.fs.readFile(full + '/' + name), mtime: stat.mtime});
        }
      }
    };
    if (this.fs.analyzePath(top).exists) walk('');
    return entries;
  }

  // Puts `entries` (checked by DriveZip.read) in place of the drive's folders and files,
  // and keeps them: the store changes in one transaction, old drive or new.
  replaceDrive(letter, entries) {
    const top = this.root + '/' + letter;
    const remove = (full) => {
      for (const name of this.fs.readdir(full)) {
        if (name === '.' || name === '..') continue;
        const path = full + '/' + name;
        if (this.fs.isDir(this.fs.stat(path).mode)) {
          remove(path);
          this.fs.rmdir(path);
        } else {
          this.fs.unlink(path);
        }
      }
    };
    if (this.fs.analyzePath(top).exists) remove(top);
    this.fs.mkdirTree(top);
    for (const entry of entries) {
      const full = top + '/' + entry.path;
      if (entry.folder) {
        this.fs.mkdirTree(full);
      } else {
        this.fs.mkdirTree(full.slice(0, full.lastIndexOf('/')));
        this.fs.writeFile(full, entry.data);
      }
    }
    return this.sync();
  }

  static request(request) {
    return new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }
}
