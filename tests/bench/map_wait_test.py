#!/usr/bin/env python3
"""map_wait's hold on the processes it starts, on an Xvfb display of the test's own.

A command left stopped with --stop must outlive map_wait (it is read afterwards), and on
every failure, or an interruption while it waits, a command that is a script must be ended
with everything it started. Usage: map_wait_test.py MAP_WAIT BARE_WINDOW
Exits 77 (skipped) where Xvfb is not installed.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

MAP_WAIT = None
BARE = None
ENV = None


def state(pid):
    """The process's state letter, or None when it is gone; a zombie counts as gone."""
    try:
        with open(f'/proc/{pid}/stat') as f:
            letter = f.read().rsplit(')', 1)[1].split()[0]
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return None
    return None if letter in ('Z', 'X') else letter


def gone_soon(pid, seconds=10):
    deadline = time.monotonic() + seconds
    while state(pid) is not None:
        if time.monotonic() > deadline:
            return False
        time.sleep(0.02)
    return True


def end_group(pid):
    for sig in (signal.SIGCONT, signal.SIGKILL):
        try:
            os.killpg(pid, sig)
        except ProcessLookupError:
            pass


class MapWait(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.helper = os.path.join(self.dir.name, 'helper')

    def run_map_wait(self, *args):
        # Its error output goes to a file: a command left running (--stop) keeps a pipe open.
        with tempfile.TemporaryFile('w+') as err:
            r = subprocess.run([MAP_WAIT, '--timeout', '60', *args], env=ENV, stdout=subprocess.PIPE, stderr=err,
                               text=True, timeout=120)
            err.seek(0)
            r.stderr = err.read()
        return r

    def helper_pid(self):
        # The helper's pid, then the script's own.
        with open(self.helper) as f:
            pids = [int(p) for p in f.read().split()]
        # A failing run must not leave them behind either.
        for pid in pids:
            self.addCleanup(lambda pid=pid: state(pid) and os.kill(pid, signal.SIGKILL))
        return pids[0]

    def test_a_command_stopped_at_its_window_outlives_map_wait(self):
        r = self.run_map_wait('--stop', 'bare window', BARE)
        fields = r.stdout.split()
        # Ended whatever comes of the checks: a window left stopped would outlast the test.
        if len(fields) == 4:
            self.addCleanup(end_group, int(fields[2]))
        self.assertEqual(r.returncode, 0, r.stderr)
        pid = int(fields[2])
        # Still stopped once map_wait has gone: no hang-up and no continue came with its exit.
        self.assertEqual(state(pid), 'T')
        with open(f'/proc/{pid}/status') as f:
            pending = {k: int(v, 16) for k, v in (line.split(':') for line in f if line.startswith(('SigPnd', 'ShdPnd')))}
        self.assertFalse(any(mask & (1 << (signal.SIGHUP - 1)) for mask in pending.values()), pending)
        os.kill(pid, signal.SIGCONT)
        os.kill(pid, signal.SIGTERM)
        self.assertTrue(gone_soon(pid))

    def test_a_script_is_ended_with_all_it_started_on_every_failure(self):
        cases = [
            ('a window of another process',
             'sleep 300 & echo $! $$ > "$1"; "$2" & wait', 'did not map the window named "bare window": process'),
            ('the script ends first', 'sleep 300 & echo $! $$ > "$1"; exit 3', 'exited with status 3 before'),
        ]
        for what, script, message in cases:
            with self.subTest(what):
                r = self.run_map_wait('bare window', 'bash', '-c', script, 'script', self.helper, BARE)
                self.assertEqual(r.returncode, 1)
                self.assertIn(message, r.stderr)
                self.assertEqual(r.stdout, '')
                self.assertTrue(gone_soon(self.helper_pid()), 'the helper the script started is still running')
                owner = r.stderr.rsplit('process ', 1)[-1].split()[0] if 'process ' in r.stderr else None
                if owner:
                    self.assertTrue(gone_soon(int(owner)), 'the window the script started is still up')

    def test_an_interrupted_wait_ends_the_script_with_all_it_started(self):
        for sig in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(signal.Signals(sig).name):
                if os.path.exists(self.helper):
                    os.remove(self.helper)
                p = subprocess.Popen([MAP_WAIT, '--timeout', '60', 'bare window', 'bash', '-c',
                                      'sleep 300 & echo $! $$ > "$1"; exec sleep 301', 'script', self.helper],
                                     env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                deadline = time.monotonic() + 30
                while not os.path.exists(self.helper) or os.path.getsize(self.helper) == 0:
                    self.assertLess(time.monotonic(), deadline, 'the script never started its helper')
                    time.sleep(0.01)
                p.send_signal(sig)
                p.wait(timeout=30)
                self.assertEqual(p.returncode, -sig)
                self.assertTrue(gone_soon(self.helper_pid()), 'the helper the script started is still running')


def main():
    global MAP_WAIT, BARE, ENV
    MAP_WAIT, BARE = sys.argv[1], sys.argv[2]
    xvfb = shutil.which('Xvfb')
    if not xvfb:
        print('skipped: Xvfb is not installed (Debian package xvfb)')
        return 77
    read_end, write_end = os.pipe()
    server = subprocess.Popen([xvfb, '-displayfd', str(write_end), '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as f:
            display = f.readline().strip()
        if not display:
            print('Xvfb did not start a display')
            return 1
        runtime = tempfile.mkdtemp()
        os.chmod(runtime, 0o700)
        ENV = dict(os.environ, DISPLAY=':' + display, QT_QPA_PLATFORM='xcb', XDG_RUNTIME_DIR=runtime)
        result = unittest.main(argv=sys.argv[:1], exit=False, verbosity=2).result
        shutil.rmtree(runtime, ignore_errors=True)
        return 0 if result.wasSuccessful() else 1
    finally:
        server.kill()
        server.wait()


if __name__ == '__main__':
    sys.exit(main())
