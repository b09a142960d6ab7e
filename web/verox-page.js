// The page around the program: it lays the kept drive into the program's file system
// before it starts, lets the shell have its animation frames, keeps the drive after
// changes (twice a second at most, and when the tab is hidden or closed), offers drive
// C: for download and takes one back, and says what the browser cannot do.
//
// The page's address passes options to the program: ?clock=virtual&cycle-rate=200 is
// `--clock virtual --cycle-rate 200` (see src/app/web/main.cpp).
'use strict';

(() => {
  const kRoot = '/verox';
  const kSyncPeriod_ms = 500;
  // How long a start waits for another tab to let go of the drive (a reload's old page).
  const kLockWait_ms = 3000;

  const status = document.getElementById('status');
  const notice = document.getElementById('notice');
  const canvas = document.getElementById('screen');
  const say = (text) => {
    status.textContent = text;
  };
  // A message that stays: what the browser cannot do, or why the program stopped.
  const tell = (...parts) => {
    notice.replaceChildren(...parts);
    notice.hidden = false;
  };
  const link = (url, text) => {
    const a = document.createElement('a');
    a.href = url;
    a.target = '_blank';
    a.rel = 'noopener noreferrer';
    a.textContent = text;
    return a;
  };

  let store = null;
  let ended = false;
  let held = false;     // the shell waits while its drive is replaced
  let lastSync_ms = 0;

  const keep = () => {
    if (!store) return Promise.resolve();
    return store.sync().catch((e) => {
      tell(`The browser did not keep the latest changes of the drive (${e.message}); ` +
        'they are tried again. Download C: to keep a copy of your own.');
      throw e;
    });
  };

  // The shell's wait for its next frame: an animation frame, which a hidden tab never
  // gets. The drive is kept between two frames, while the shell waits.
  const nextFrame = () => new Promise((resolve) => {
    const frame = (time) => {
      if (time - lastSync_ms >= kSyncPeriod_ms) {
        lastSync_ms = time;
        keep().catch(() => {});
      }
      if (held) {
        requestAnimationFrame(frame);
      } else {
        resolve();
      }
    };
    requestAnimationFrame(frame);
  });

  // One tab at a time works on the kept drive: two would each keep their own changes
  // over the other's. The lock lasts as long as the page (a reload lets it go).
  function holdDrive() {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise((resolve) => {
      navigator.locks.request('verox-drive', {signal: AbortSignal.timeout(kLockWait_ms)}, () => {
        resolve(true);
        return new Promise(() => {});
      }).catch(() => resolve(false));
    });
  }

  async function openDrive() {
    if (!(await holdDrive())) {
      tell('VEROX QX is open in another tab of this browser, which works on the same drive. ' +
        'Close that one, then ', link(location.href, 'start it here'), '.');
      say('Not started.');
      return false;
    }
    store = new DriveStore(Module.FS, kRoot);
    const kept = await store.open();
    const count = await store.load();
    if (!kept) {
      tell('This browser gives the page no storage: the drive lasts only until the page ' +
        'is closed. Download C: to keep it.');
    }
    say(count > 0 ? 'Drive C: is kept in this browser.' :
      'First visit: the installation is laid down and kept in this browser.');
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    return true;
  }

  async function driveZip() {
    return DriveZip.write(store.driveEntries('C'));
  }

  async function download() {
    const bytes = await driveZip();
    const url = URL.createObjectURL(new Blob([bytes], {type: 'application/zip'}));
    const a = document.createElement('a');
    a.href = url;
    a.download = `verox-C-${new Date().toISOString().slice(0, 10)}.zip`;
    a.click();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    say(`Drive C: downloaded (${Math.round(bytes.length / 1024)} KB).`);
  }

  // A zip in place of drive C:, or nothing changed when it is refused. Resolves with the
  // reason of a refusal; an accepted drive is kept and the page starts anew on it.
  async function loadZip(buffer) {
    if (!store.db) {
      const reason = 'this browser gives the page no storage to keep a loaded drive in';
      say(`The zip was not loaded: ${reason}.`);
      return reason;
    }
    let entries;
    try {
      entries = await DriveZip.read(buffer);
    } catch (e) {
      if (!(e instanceof DriveZip.Refusal)) throw e;
      say(`The zip was not loaded: ${e.message}. Drive C: is as it was.`);
      return e.message;
    }
    held = true;
    if (store.syncing) await store.syncing.catch(() => {});
    try {
      await store.replaceDrive('C', entries);
    } catch (e) {
      tell(`The browser did not keep the loaded drive (${e.message}); reload the page to ` +
        'go on with the drive as it was.');
      return e.message;
    }
    say('Drive C: loaded; starting again…');
    location.reload();
    return '';
  }

  function loadChosenFile() {
    const input = document.getElementById('load-file');
    const file = input.files[0];
    input.value = '';
    if (!file) return;
    if (!confirm(`Replace drive C: with the files of ${file.name}? What C: holds now is lost ` +
        '(download it first to keep it).')) {
      return;
    }
    file.arrayBuffer().then(loadZip).catch((e) => say(`The zip was not loaded: ${e.message}`));
  }

  function programEnded(exitStatus, message) {
    ended = true;
    keep().catch(() => {});
    tell(exitStatus === 0 ? 'VEROX QX has ended. ' :
      `VEROX QX stopped: ${message}. `, link(location.href, 'Start it again'));
  }

  window.Module = {
    canvas,
    arguments: [...new URLSearchParams(location.search)].flatMap(([name, value]) =>
      ['--' + name, value]),
    // The program starts once the kept drive is in place (never without it).
    preRun: [() => {
      Module.addRunDependency('drive');
      openDrive().then((opened) => {
        if (opened) Module.removeRunDependency('drive');
      }, (e) => tell(`The drive could not be read: ${e.message}`));
    }],
    onAbort: (what) => {
      if (!ended) programEnded(1, `an error in the program (${what})`);
    },
    veroxNextFrame: nextFrame,
    veroxEnded: programEnded,
    veroxTabBlocked: (url) => tell('The browser blocked the new tab of the web page: ',
      link(url, url)),
  };

  // Keys typed on the page go to the shell; its buttons let go of the focus at once.
  for (const button of document.querySelectorAll('#bar button')) {
    button.addEventListener('click', () => button.blur());
  }
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  document.getElementById('full-screen').addEventListener('click', () =>
    document.getElementById('stage').requestFullscreen().catch((e) =>
      say(`No full screen: ${e.message}`)));
  document.getElementById('download').addEventListener('click', () =>
    download().catch((e) => say(`The download failed: ${e.message}`)));
  document.getElementById('load').addEventListener('click', () =>
    document.getElementById('load-file').click());
  document.getElementById('load-file').addEventListener('change', loadChosenFile);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') keep().catch(() => {});
  });
  window.addEventListener('pagehide', () => keep().catch(() => {}));

  // For tests and the curious: the drive as a zip, a zip in its place, a sync now.
  window.veroxPage = {driveZip, loadZip, keep};

  const program = document.createElement('script');
  program.src = 'verox.js';
  document.body.append(program);
})();
