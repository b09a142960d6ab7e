#!/usr/bin/env python3
"""The browser build's figures against an empty Emscripten page measured in the same run.

    bench/web_bench.py build/web/site [ROUNDS]

The floor is a program that does nothing but wait for the browser's animation frames,
built here with the same Emscripten flags as the page's (ASYNCIFY, exceptions). In
headless Chromium with a fresh profile each round:

- load to login: from the start of the navigation to the present that completed the
  login screen (the first visit, which lays the installation down, and a reload), against
  the floor's navigation to its main();
- CPU of the whole browser (its processes as the DevTools protocol counts them) over 10 s:
  at the login, at the idle desktop, with the sample clock (UHR.GSL) running, with it
  running in a tab behind another, against the floor page's.

Serves on 127.0.0.1 only; no other name resolves in the browser.
"""

import contextlib
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                'tests', 'web'))
import browser_test as web  # noqa: E402  (the browser and page drivers of the browser test)

FLOOR_PROGRAM = r'''
#include <emscripten.h>
EM_ASYNC_JS(void, NextFrame, (), { await new Promise(requestAnimationFrame); });
int main() {
  EM_ASM({ window.mainAt = performance.now(); });
  for (;;) NextFrame();
}
'''
FLOOR_PAGE = '<!doctype html><html><body><canvas id="screen"></canvas>' \
             '<script src="floor.js"></script></body></html>'
# Records when each present reached the canvas.
PRESENTS = '''
window.presents = [];
const put = CanvasRenderingContext2D.prototype.putImageData;
CanvasRenderingContext2D.prototype.putImageData = function(...args) {
  put.apply(this, args);
  window.presents.push(performance.now());
};
'''
CPU_SECONDS = 10


def build_floor(folder):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, 'floor.cpp'), 'w') as f:
        f.write(FLOOR_PROGRAM)
    with open(os.path.join(folder, 'index.html'), 'w') as f:
        f.write(FLOOR_PAGE)
    environment = dict(os.environ, NODE_PATH=os.environ.get('NODE_PATH', '/usr/share/nodejs'))
    subprocess.run(['em++', '-O2', '-fexceptions', '-sASYNCIFY', '-sALLOW_MEMORY_GROWTH=1',
                    '-sINITIAL_MEMORY=33554432', '-sENVIRONMENT=web', 'floor.cpp', '-o',
                    'floor.js'], cwd=folder, env=environment, check=True)


def cpu_percent(browser, seconds=CPU_SECONDS):
    """The browser's processes' CPU over `seconds`, in per cent of one core."""
    def times():
        return {p['id']: p['cpuTime'] for p in
                browser.send('SystemInfo.getProcessInfo')['processInfo']}
    before, start = times(), time.monotonic()
    time.sleep(seconds)
    after, elapsed = times(), time.monotonic() - start
    return sum(t - before.get(p, 0) for p, t in after.items()) / elapsed * 100


@contextlib.contextmanager
def fresh_browser():
    """Headless Chromium on a profile of its own, closed at the end."""
    profile = tempfile.mkdtemp(prefix='verox-bench-')
    browser = web.Chromium(profile)
    try:
        yield browser
    finally:
        browser.close()
        shutil.rmtree(profile, ignore_errors=True)


def login_at(page):
    differs = page.wait_for_screen('web_login', 60)
    if differs:
        raise RuntimeError('no login screen: ' + differs)
    return page.evaluate('window.presents[window.presents.length - 1]')


def shell_round(site_url, with_cpu):
    figures = {}
    with fresh_browser() as browser:
        page = web.Page(browser, site_url, PRESENTS)
        figures['first visit to login'] = login_at(page)
        page.reload()
        figures['reload to login'] = login_at(page)
        if with_cpu:
            figures['cpu at the login'] = cpu_percent(browser)
            web.log_in(page)
            page.move(500, 300)
            time.sleep(2)
            figures['cpu at the idle desktop'] = cpu_percent(browser)
            page.click(636, 476)
            page.click(527, 362)
            page.type('C:\\VEROX\\SCRIPTS\\UHR.GSL')
            page.click(540, 217)
            time.sleep(2)
            figures['cpu with the sample clock'] = cpu_percent(browser)
            browser.send('Target.createTarget', {'url': 'about:blank'})
            time.sleep(1)
            figures['cpu with the sample clock behind another tab'] = cpu_percent(browser)
    return figures


def floor_round(floor_url, with_cpu):
    figures = {}
    with fresh_browser() as browser:
        page = web.Page(browser, floor_url)
        deadline = time.monotonic() + 30
        while 'load to main()' not in figures and time.monotonic() < deadline:
            try:
                main_at = page.evaluate('window.mainAt')
            except RuntimeError:  # the page is not there yet
                main_at = None
            if main_at:
                figures['load to main()'] = main_at
            time.sleep(0.02)
        if with_cpu:
            time.sleep(3)  # as long as the shell's page has been up when it is measured
            figures['cpu waiting for frames'] = cpu_percent(browser)
    return figures


def main():
    site = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    floor = os.path.join(os.path.dirname(site), 'bench-floor')
    build_floor(floor)
    web.SITE = site
    server, _ = web.serve(site)
    floor_server, _ = web.serve(floor)
    site_url = f'http://127.0.0.1:{server.server_address[1]}/'
    floor_url = f'http://127.0.0.1:{floor_server.server_address[1]}/index.html'
    shell, base = {}, {}
    for n in range(rounds):
        for name, value in shell_round(site_url, n == 0).items():
            shell.setdefault(name, []).append(value)
        for name, value in floor_round(floor_url, n == 0).items():
            base.setdefault(name, []).append(value)
    floor_load = statistics.median(base['load to main()'])
    print(f'floor: load to main() {floor_load:.0f} ms (median of {rounds}), '
          f'CPU waiting for frames {base["cpu waiting for frames"][0]:.1f} % of a core')
    for name, values in shell.items():
        value = statistics.median(values)
        if name.startswith('cpu'):
            print(f'{name}: {value:.1f} % of a core')
        else:
            print(f'{name}: {value:.0f} ms (median of {rounds}), {value / floor_load:.1f}x floor')
    for label, folder in (('site', site), ('floor', floor)):
        sizes = {name: os.path.getsize(os.path.join(folder, name))
                 for name in sorted(os.listdir(folder)) if not name.endswith('.cpp')}
        print(f'{label}: ' + ', '.join(f'{name} {size / 1024:.0f} KiB'
                                       for name, size in sizes.items()))
    server.shutdown()
    floor_server.shutdown()


if __name__ == '__main__':
    main()
