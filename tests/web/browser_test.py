#!/usr/bin/env python3
"""The browser build in a real browser.

Serves the site of the web build (build/web/site) on the loopback address, opens it in
headless Chromium (driven through its DevTools protocol over a pipe) with a fresh
profile and the virtual clock of headless runs, and checks what a person would see and
keep: the login screen, the guest's desktop after a login by key events and an icon
dragged with the mouse, each the same as the headless front end's golden screen of that
moment; the moved icon again after a reload; drive C: downloaded as a zip that another
zip reader takes; zips that would leave C: or are damaged refused whole; QP.URL's page in a new
tab, behind which the shell's tab runs no cycles; a second tab that leaves the drive to
the first; a good zip loaded in place of C:; the screenshot program's PNG; the page's
word when the shell has ended.

    tests/web/browser_test.py build/web/site

Prints one line per check and "N passed, N failed"; exits non-zero when one failed.
A screen that does not match is left as NAME-BROWSER.png in the site's folder.
"""

import argparse
import base64
import functools
import http.server
import io
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import warnings
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GOLDEN = os.path.join(ROOT, 'tests', 'golden')
# The drive as the page keeps it, and the guest's folder on it.
DRIVE = '/verox/C'
GUEST = DRIVE + '/VEROX/DATEN/USER/U1'
# The page as the test opens it: the virtual clock, and cycles slow enough that the
# screens compared below are all seen before the shell first shows its cycle time
# (after 1000 cycles of the desktop).
CYCLE_RATE = 200
QUERY = f'?clock=virtual&cycle-rate={CYCLE_RATE}'
# Time for the shell to take an input: several frames at the rate above.
STEP_S = 0.15


class Chromium:
    """Headless Chromium, driven through the DevTools protocol on a pipe (fds 3 and 4)."""

    def __init__(self, profile):
        binary = os.environ.get('VEROX_CHROMIUM') or shutil.which('chromium') or \
            shutil.which('chromium-browser')
        if not binary:
            raise RuntimeError('no chromium on PATH (install the Debian package chromium)')
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        args = [binary, '--headless', '--disable-gpu', '--remote-debugging-pipe',
                '--no-first-run', '--disable-background-networking', '--disable-sync',
                '--disable-component-update', '--disable-default-apps',
                '--force-color-profile=srgb', '--user-data-dir=' + profile,
                # No name but the loopback address resolves: nothing leaves the machine.
                '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1', 'about:blank']
        # Chromium will not start as root inside its sandbox.
        if hasattr(os, 'geteuid') and os.geteuid() == 0:
            args.insert(1, '--no-sandbox')

        def pipes():
            read, write = os.dup(to_browser_read), os.dup(from_browser_write)
            os.dup2(read, 3)
            os.dup2(write, 4)

        # A session of its own: /usr/bin/chromium is a script that starts the browser,
        # and the whole group ends with the test.
        self.process = subprocess.Popen(args, preexec_fn=pipes, pass_fds=(3, 4),
                                        start_new_session=True, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._buffer = b''
        self._next_id = 0
        self.events = []

    def close(self):
        os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)

    def send(self, method, params=None, session=None):
        self._next_id += 1
        message = {'id': self._next_id, 'method': method, 'params': params or {}}
        if session:
            message['sessionId'] = session
        os.write(self._to_browser, json.dumps(message).encode() + b'\0')
        while True:
            reply = self._read()
            if reply.get('id') == self._next_id:
                if 'error' in reply:
                    raise RuntimeError(f'{method}: {reply["error"]}')
                return reply['result']
            if 'method' in reply:
                self.events.append(reply)

    def _read(self):
        while b'\0' not in self._buffer:
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                raise RuntimeError('the browser has gone')
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b'\0', 1)
        return json.loads(message)


class Page:
    """One tab of the browser with the site, and the inputs a person gives it."""

    def __init__(self, browser, url, first_script=None):
        """`first_script` runs in each document of the tab before the page's own."""
        self.browser = browser
        self.browser.send('Target.setDiscoverTargets', {'discover': True})
        self.target = browser.send('Target.createTarget', {'url': 'about:blank'})['targetId']
        self.session = browser.send('Target.attachToTarget',
                                    {'targetId': self.target, 'flatten': True})['sessionId']
        self.send('Page.enable')
        self.send('Runtime.enable')
        self.send('Emulation.setDeviceMetricsOverride',
                  {'width': 1400, 'height': 1050, 'deviceScaleFactor': 1, 'mobile': False})
        if first_script:
            self.send('Page.addScriptToEvaluateOnNewDocument', {'source': first_script})
        self.send('Page.navigate', {'url': url})

    def send(self, method, params=None):
        return self.browser.send(method, params, self.session)

    def evaluate(self, expression):
        """The value of a JavaScript expression (awaited when it is a promise)."""
        result = self.send('Runtime.evaluate', {'expression': expression, 'awaitPromise': True,
                                                'returnByValue': True})
        if 'exceptionDetails' in result:
            raise RuntimeError(f'{expression[:60]}: {result["exceptionDetails"]}')
        return result['result'].get('value')

    def reload(self):
        self.send('Page.reload', {'ignoreCache': True})

    def key(self, key, text='', code='', ctrl=False):
        params = {'key': key, 'code': code or key, 'modifiers': 2 if ctrl else 0}
        if text:
            params['text'] = text
        self.send('Input.dispatchKeyEvent', dict(params, type='keyDown'))
        self.send('Input.dispatchKeyEvent', dict(params, type='keyUp'))
        time.sleep(STEP_S)

    def type(self, text):
        for character in text:
            self.key(character, character, 'Key' + character.upper())

    def _client(self, x, y):
        """Page coordinates of the middle of the screen pixel that the shell calls x, y
        (counted from the bottom, as input scripts count them)."""
        rect = self.evaluate('(() => { const c = document.getElementById("screen"); '
                             'const r = c.getBoundingClientRect(); '
                             'return [r.left, r.top, r.width / 640, r.height / 480]; })()')
        left, top, x_scale, y_scale = rect
        return left + (x + 0.5) * x_scale, top + (480 - y + 0.5) * y_scale

    def mouse(self, kind, x, y, pressed=False):
        cx, cy = self._client(x, y)
        params = {'type': kind, 'x': cx, 'y': cy, 'button': 'left' if kind != 'mouseMoved'
                  or pressed else 'none', 'buttons': 1 if pressed else 0, 'clickCount': 1}
        self.send('Input.dispatchMouseEvent', params)
        time.sleep(STEP_S)

    def move(self, x, y, pressed=False):
        self.mouse('mouseMoved', x, y, pressed)

    def press(self, x, y):
        self.mouse('mousePressed', x, y, True)

    def release(self, x, y):
        self.mouse('mouseReleased', x, y)

    def click(self, x, y):
        self.press(x, y)
        self.release(x, y)

    def screen_differs(self, name):
        """Empty when the canvas shows tests/golden/NAME.png; else what differs."""
        return self.picture_differs(name, '''(() => {
            const screen = document.getElementById('screen');
            return screen.getContext('2d').getImageData(0, 0, screen.width, screen.height);
          })()''')

    def file_picture_differs(self, path, name):
        """Empty when the PNG file `path` of the page's file system shows
        tests/golden/NAME.png; else what differs."""
        return self.picture_differs(name, f'''(async () => {{
            const bitmap = await createImageBitmap(new Blob([Module.FS.readFile('{path}')]));
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const context = canvas.getContext('2d');
            context.drawImage(bitmap, 0, 0);
            return context.getImageData(0, 0, bitmap.width, bitmap.height);
          }})()''')

    def picture_differs(self, name, picture):
        """Empty when the ImageData of the JavaScript expression `picture` shows
        tests/golden/NAME.png; else what differs."""
        with open(os.path.join(GOLDEN, name + '.png'), 'rb') as f:
            golden = base64.b64encode(f.read()).decode()
        return self.evaluate(f'''(async () => {{
            const image = new Image();
            image.src = 'data:image/png;base64,{golden}';
            await image.decode();
            const got = await {picture};
            if (got.width !== image.width || got.height !== image.height) {{
              return `a picture of ${{got.width}} x ${{got.height}}, not ` +
                `${{image.width}} x ${{image.height}}`;
            }}
            const scratch = document.createElement('canvas');
            scratch.width = image.width;
            scratch.height = image.height;
            const context = scratch.getContext('2d');
            context.drawImage(image, 0, 0);
            const want = context.getImageData(0, 0, image.width, image.height).data;
            let count = 0, first = -1;
            for (let i = 0; i < want.length; i += 4) {{
              if (got.data[i] !== want[i] || got.data[i + 1] !== want[i + 1] ||
                  got.data[i + 2] !== want[i + 2]) {{
                if (first < 0) first = i / 4;
                count++;
              }}
            }}
            return count === 0 ? '' : `${{count}} pixels differ, the first at ` +
              `${{first % image.width}}, ${{Math.floor(first / image.width)}} from the top`;
          }})()''')

    def wait_for_screen(self, name, timeout_s=30):
        """Waits until the canvas shows the golden screen; what still differs after the
        time is up, with the canvas left beside the site as NAME-BROWSER.png."""
        deadline = time.monotonic() + timeout_s
        while True:
            try:
                differs = self.screen_differs(name)
            except RuntimeError as e:  # the page is not there yet (a reload)
                differs = str(e)
            if not differs or time.monotonic() > deadline:
                break
            time.sleep(0.05)
        if differs:
            try:
                shot = self.evaluate('document.getElementById("screen").toDataURL()')
                with open(os.path.join(SITE, name + '-BROWSER.png'), 'wb') as f:
                    f.write(base64.b64decode(shot.split(',', 1)[1]))
            except RuntimeError:
                pass
        return differs

    def read_file(self, path):
        text = self.evaluate(f'btoa(String.fromCharCode(...Module.FS.readFile({json.dumps(path)})))')
        return base64.b64decode(text)

    def drive_listing(self):
        """Every folder and file of C: with the CRC-32 of its data."""
        return self.evaluate(f'''(() => {{
            const list = [];
            const walk = (path) => {{
              for (const name of Module.FS.readdir(path).sort()) {{
                if (name === '.' || name === '..') continue;
                const full = path + '/' + name;
                if (Module.FS.isDir(Module.FS.stat(full).mode)) {{
                  list.push(full + '/');
                  walk(full);
                }} else {{
                  list.push(full + ' ' + DriveZip.crc32(Module.FS.readFile(full)));
                }}
              }}
            }};
            walk('{DRIVE}');
            return list;
          }})()''')


def serve(folder):
    """An HTTP server of the folder on 127.0.0.1, in a thread; and the paths asked for."""
    asked = []

    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                              **{'.wasm': 'application/wasm', '.js': 'text/javascript'})

        def do_GET(self):
            asked.append(self.path)
            super().do_GET()

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0),
                                             functools.partial(Handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, asked


def zip_of(entries):
    """A zip of (name, data) pairs, names as given (twice, when asked)."""
    out = io.BytesIO()
    with warnings.catch_warnings(), zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as archive:
        warnings.simplefilter('ignore')
        for name, data in entries:
            archive.writestr(zipfile.ZipInfo(name), data)
    return out.getvalue()


def symlink_zip():
    out = io.BytesIO()
    with zipfile.ZipFile(out, 'w') as archive:
        info = zipfile.ZipInfo('VEROX/LINK')
        info.create_system = 3
        info.external_attr = 0o120777 << 16
        archive.writestr(info, '/etc/passwd')
    return out.getvalue()


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, name, fault):
        """A check that passes when `fault` is empty (or None)."""
        if fault:
            self.failed += 1
            print(f'FAIL {name}: {fault}', flush=True)
        else:
            self.passed += 1
            print(f'ok   {name}', flush=True)
        return not fault


def log_in(page):
    page.type('gast')
    page.key('Enter', '\r')
    page.key('Enter', '\r')


def drag_liesmich(page):
    # As tests/inputs/web_first_visit.txt does it.
    page.move(60, 210)
    page.press(60, 210)
    page.move(65, 210, pressed=True)
    page.move(200, 180, pressed=True)
    page.move(400, 150, pressed=True)
    page.release(400, 150)
    page.move(500, 300)


def load_zip(page, data):
    """The page's reason for refusing the zip; empty when it took it."""
    encoded = base64.b64encode(data).decode()
    return page.evaluate(f'''veroxPage.loadZip(Uint8Array.from(atob('{encoded}'),
        (c) => c.charCodeAt(0)).buffer)''')


def run(site):
    checks = Checks()
    for name in os.listdir(site):
        if name.endswith('-BROWSER.png'):
            os.remove(os.path.join(site, name))
    server, asked = serve(site)
    profile = tempfile.mkdtemp(prefix='verox-browser-')
    browser = Chromium(profile)
    url = f'http://127.0.0.1:{server.server_address[1]}/{QUERY}'
    try:
        page = Page(browser, url)
        checks.check('the first visit shows the login screen', page.wait_for_screen('web_login', 60))
        log_in(page)
        page.move(500, 300)
        checks.check('the guest logs in by key events', page.wait_for_screen('web_desktop'))
        drag_liesmich(page)
        checks.check('an icon is dragged with the mouse', page.wait_for_screen('web_icon_dragged'))
        start_cycles, start_s = page.evaluate('Module.veroxCycles'), time.monotonic()
        time.sleep(2)
        rate = (page.evaluate('Module.veroxCycles') - start_cycles) / (time.monotonic() - start_s)
        # Never faster; slower only when the browser's frames come late (a busy machine).
        checks.check(f'the shell runs at the cycle rate the page asks for ({rate:.0f} a second)',
                     '' if CYCLE_RATE / 2 < rate < CYCLE_RATE * 1.25 else f'not {CYCLE_RATE}')

        page.evaluate('veroxPage.keep()')
        page.reload()
        checks.check('a reload shows the login screen', page.wait_for_screen('web_login', 60))
        log_in(page)
        page.move(500, 300)
        checks.check('the dragged icon is where it was put after the reload',
                     page.wait_for_screen('web_icon_moved'))

        # A second tab of the page leaves the drive to the first.
        second = Page(browser, url)
        deadline = time.monotonic() + 20
        said = ''
        while 'another tab' not in said and time.monotonic() < deadline:
            time.sleep(0.2)
            said = second.evaluate('document.getElementById("notice").textContent')
        fault = '' if 'another tab' in said else f'it says "{said}"'
        if not fault and second.evaluate('Module.veroxCycles') is not None:
            fault = 'the second tab runs the shell'
        checks.check('a second tab does not start on the same drive', fault)
        browser.send('Target.closeTarget', {'targetId': second.target})
        page.send('Page.bringToFront')

        # The drive as a zip, read by Python's own zip reader.
        encoded = page.evaluate('veroxPage.driveZip().then((z) => { let s = ""; '
                                'for (const b of z) s += String.fromCharCode(b); return btoa(s); })')
        drive_zip = base64.b64decode(encoded)
        archive = zipfile.ZipFile(io.BytesIO(drive_zip))
        fault = archive.testzip()
        names = set(archive.namelist())
        icon = next((n for n in names if n.startswith('VEROX/DATEN/USER/U1/icon') and
                     b'Liesmich' in archive.read(n)), None)
        if not fault and not icon:
            fault = 'no icon file of Liesmich in it'
        # x and y in three characters each open the icon file.
        if not fault and not archive.read(icon).startswith(b'376126'):
            fault = f'{icon} holds {archive.read(icon)!r}, not the dragged place'
        if not fault and archive.read(icon) != page.read_file(DRIVE + '/' + icon):
            fault = f'{icon} differs from the drive'
        if not fault and 'VEROX/DATEN/' not in names:
            fault = 'the folders are not in it'
        checks.check('drive C: downloads as a zip that another reader takes', fault)

        before = page.drive_listing()
        refused = {
            'an entry with ".."': zip_of([('VEROX/OK.TXT', b'ok'), ('../EVIL.TXT', b'x')]),
            'an entry that climbs out through a folder': zip_of([('VEROX/../../EVIL.TXT', b'x')]),
            'an absolute entry': zip_of([('/EVIL.TXT', b'x')]),
            'an entry with a drive letter': zip_of([('D:/EVIL.TXT', b'x')]),
            'a backslash entry with ".."': zip_of([('VEROX\\..\\..\\EVIL.TXT', b'x')]),
            'a symbolic link': symlink_zip(),
            'a file that is also a folder': zip_of([('VEROX', b'x'), ('VEROX/A.TXT', b'y')]),
            'a name given twice': zip_of([('A.TXT', b'x'), ('A.TXT', b'y')]),
            'an archive cut short': drive_zip[:len(drive_zip) // 2],
            'no archive at all': b'VEROX QX' * 100,
        }
        # Damaged data: a byte in the middle of the largest deflated entry changed, so
        # that it no longer inflates or fails its CRC-32.
        damaged = bytearray(drive_zip)
        info = max(archive.infolist(), key=lambda i: i.compress_size)
        damaged[info.header_offset + 30 + len(info.filename.encode()) +
                info.compress_size // 2] ^= 0x55
        refused['an entry whose data is damaged'] = bytes(damaged)
        for name, data in refused.items():
            reason = load_zip(page, data)
            fault = '' if reason else 'it was taken'
            if not fault and page.drive_listing() != before:
                fault = 'the drive changed'
            if not fault and page.evaluate('Module.FS.analyzePath("/verox/EVIL.TXT").exists '
                                           '|| Module.FS.analyzePath("/EVIL.TXT").exists'):
                fault = 'a file was written outside C:'
            checks.check(f'a zip with {name} is refused whole ({reason})', fault)
        page.move(480, 280)
        page.move(500, 300)
        checks.check('the shell goes on after the refusals', page.wait_for_screen('web_icon_moved'))

        # QP.URL's page opens in a new tab (a page of this server, not the world's), which
        # hides the shell's tab: then it runs no cycles until it is in front again.
        opened_path = '/QP-URL-PAGE'
        page_url = f'http://127.0.0.1:{server.server_address[1]}{opened_path}'
        shortcut = f'[InternetShortcut]\\r\\nURL={page_url}\\r\\n'
        page.evaluate(f'Module.FS.writeFile("{DRIVE}/VEROX/DATEN/SYSTEM/QP.URL", "{shortcut}")')
        browser.events.clear()
        page.click(636, 476)
        page.click(527, 381)  # VEROX-Page, in the menu lowered below the Plex title strip
        deadline = time.monotonic() + 10
        tab = None
        while not tab and time.monotonic() < deadline:
            browser.send('Target.getTargets')
            tab = next((e['params']['targetInfo']['targetId'] for e in browser.events
                        if e.get('method') in ('Target.targetCreated', 'Target.targetInfoChanged')
                        and e['params']['targetInfo'].get('url') == page_url), None)
            time.sleep(0.1)
        while tab and opened_path not in asked and time.monotonic() < deadline:
            time.sleep(0.1)
        checks.check('the web page of QP.URL opens in a new tab',
                     '' if tab and opened_path in asked else 'no tab with ' + page_url)
        if tab:
            hidden = page.evaluate('document.visibilityState')
            time.sleep(0.3)  # a frame under way when the tab went behind may still end
            cycles = page.evaluate('Module.veroxCycles')
            time.sleep(1)
            still = page.evaluate('Module.veroxCycles')
            browser.send('Target.closeTarget', {'targetId': tab})
            page.send('Page.bringToFront')
            time.sleep(1)
            again = page.evaluate('Module.veroxCycles')
            fault = ''
            if hidden != 'hidden':
                fault = f'the shell\'s tab is {hidden} behind the new one'
            elif still != cycles:
                fault = f'{still - cycles} cycles ran while the tab was hidden'
            elif again <= still:
                fault = 'no cycles ran when it was in front again'
            checks.check('a hidden tab runs no cycles', fault)

        # A good zip in place of C: (the downloaded drive less a sample script, with a
        # file more): the page starts anew on it.
        gone = 'VEROX/SCRIPTS/GRUESSE.GSL'
        with zipfile.ZipFile(io.BytesIO(drive_zip)) as old:
            entries = [(i.filename, old.read(i)) for i in old.infolist() if i.filename != gone]
        new_file = ('NEU/ORDNER/HALLO.TXT', b'Hallo aus dem Zip\r\n')
        reason = load_zip(page, zip_of(entries + [new_file]))
        checks.check('a good zip is taken', reason and 'refused: ' + reason)
        checks.check('the page starts anew on the loaded drive', page.wait_for_screen('web_login', 60))
        fault = ''
        if page.read_file(DRIVE + '/' + new_file[0]) != new_file[1]:
            fault = f'{new_file[0]} is not on C:'
        elif page.evaluate(f'Module.FS.analyzePath("{DRIVE}/{gone}").exists'):
            fault = f'{gone}, which the zip lacks, is still on C:'
        checks.check('the loaded drive is what the zip holds', fault)
        log_in(page)
        page.move(500, 300)
        checks.check('the loaded drive brings the same desktop back',
                     page.wait_for_screen('web_icon_moved'))

        # The shell's own programs run in the browser: the screenshot program (F10)
        # writes the screen as it was into the guest's files.
        page.key('F10')
        shot = GUEST + '/MyFiles/SCREENSH.PNG'
        deadline = time.monotonic() + 10
        while not page.evaluate(f'Module.FS.analyzePath("{shot}").exists') and \
                time.monotonic() < deadline:
            time.sleep(0.1)
        checks.check('the screenshot program writes the screen as a PNG',
                     page.file_picture_differs(shot, 'web_icon_moved'))

        # Ctrl+V ends the shell, and the page says so.
        page.key('v', '\x16', 'KeyV', ctrl=True)
        deadline = time.monotonic() + 10
        said = ''
        while 'has ended' not in said and time.monotonic() < deadline:
            said = page.evaluate('document.getElementById("notice").textContent')
            time.sleep(0.1)
        checks.check('the page says when the shell has ended',
                     '' if 'has ended' in said else f'it says "{said}"')
    except Exception as e:  # the page or the browser went away: the rest cannot run
        checks.check('the checks run to their end', f'{type(e).__name__}: {e}')
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print(f'{checks.passed} passed, {checks.failed} failed')
    return checks.failed == 0


if __name__ == '__main__':
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('site', help='the site folder of the web build (build/web/site)')
    SITE = os.path.abspath(parser.parse_args().site)
    sys.exit(0 if run(SITE) else 1)
