#!/usr/bin/env python3
"""The build step that draws the screens' pictures follows the fonts they were drawn with.

The step, as the program's build has it (picture-fonts/, cmake/QuillmoraPictures.cmake), is
built with Ninja and with Unix Makefiles against a fontconfig configuration of its own, whose
one font folder holds a link to a link (an alternatives link) to a copy of the Japanese font.
The font folder's name holds a space, which the depfile escapes; the name of the copies'
folder holds characters that cannot be passed to the build tools, so that the folder above
it stands for it. A link retargeted at an older file, a font added or a font gone draws the
pictures again; a font gone for good stops the build with the maker's message naming the
package, never the build tool's. Usage: picture_fonts_test.py CMAKE MAKER RCC
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CMAKE = MAKER = RCC = None
HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
FONT = '/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf'
DRAWING = "Drawing the screens' pictures"
# 2011-04-12, the time the font's package gives its files: older than anything built here.
OLD = 1302566400


class Build:
    def __init__(self, top, generator):
        self.fonts = os.path.join(top, 'font folder é')
        self.alternatives = os.path.join(top, 'alternatives')
        self.store = os.path.join(top, 'store #2 (b)')
        self.clock = os.path.join(top, 'clock')
        for folder in (self.fonts, self.alternatives, self.store, self.clock):
            os.makedirs(folder)
        config = os.path.join(top, 'fonts.conf')
        with open(config, 'w', encoding='utf-8') as f:
            f.write('<?xml version="1.0"?>\n<fontconfig>\n  <dir>%s</dir>\n  <cachedir>%s</cachedir>\n'
                    '</fontconfig>\n' % (self.fonts, os.path.join(top, 'cache')))
        self.env = dict(os.environ, FONTCONFIG_FILE=config)
        self.tree = os.path.join(top, 'build')
        self.output = os.path.join(self.tree, 'pictures', 'pictures_rcc.cpp')
        r = subprocess.run([CMAKE, '-S', os.path.join(HERE, 'picture-fonts'), '-B', self.tree, '-G', generator,
                            '-DQUILLMORA_SOURCE_DIR=' + SOURCE, '-DMAKER=' + MAKER, '-DRCC=' + RCC],
                           env=self.env, capture_output=True, text=True)
        if r.returncode != 0:
            raise RuntimeError(r.stdout + r.stderr)

    def build(self):
        """The build's exit code, whether it drew the pictures and what it said."""
        r = subprocess.run([CMAKE, '--build', self.tree], env=self.env, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, text=True)
        return r.returncode, DRAWING in r.stdout, r.stdout

    def copy_font(self, path, mtime=None):
        shutil.copyfile(FONT, path)
        if mtime is not None:
            os.utime(path, (mtime, mtime))

    def link(self, path, target):
        """Points the link at path to target as update-alternatives does, by a rename."""
        os.symlink(target, path + '.new')
        os.replace(path + '.new', path)

    def after_the_pictures(self):
        """Returns once the file system stamps a change later than the pictures: one within
        the same clock tick would look no newer to the build tool."""
        tick = os.path.join(self.clock, 'tick')
        while True:
            with open(tick, 'w', encoding='utf-8'):
                pass
            if os.stat(tick).st_mtime_ns > os.stat(self.output).st_mtime_ns:
                return


@unittest.skipUnless(os.path.exists(FONT), FONT + ' is not installed')
class PictureFontsTest(unittest.TestCase):
    def follow_fonts(self, generator):
        with tempfile.TemporaryDirectory() as top:
            b = Build(top, generator)
            alternative = os.path.join(b.alternatives, 'gothic.ttf')
            b.copy_font(os.path.join(b.store, 'gothic-a.ttf'))
            b.link(alternative, os.path.join(b.store, 'gothic-a.ttf'))
            os.symlink(os.path.relpath(alternative, b.fonts), os.path.join(b.fonts, 'gothic.ttf'))

            code, drawn, said = b.build()
            self.assertEqual((code, drawn), (0, True), said)
            self.assertTrue(os.path.exists(b.output))
            code, drawn, said = b.build()
            self.assertEqual((code, drawn), (0, False), 'a build with nothing changed drew them: ' + said)

            # The alternatives link retargeted at another copy whose time is older.
            b.copy_font(os.path.join(b.store, 'gothic-b.ttf'), OLD)
            b.after_the_pictures()
            b.link(alternative, os.path.join(b.store, 'gothic-b.ttf'))
            code, drawn, said = b.build()
            self.assertEqual((code, drawn), (0, True), 'a retargeted link was not seen: ' + said)
            code, drawn, said = b.build()
            self.assertEqual((code, drawn), (0, False), said)

            # A font installed beside it, old as a package's files are.
            b.after_the_pictures()
            b.copy_font(os.path.join(b.fonts, 'another.ttf'), OLD)
            code, drawn, said = b.build()
            self.assertEqual((code, drawn), (0, True), 'a new font was not seen: ' + said)
            code, drawn, said = b.build()
            self.assertEqual((code, drawn), (0, False), said)

            # Every font gone: the maker says which package to install, build after build.
            os.remove(os.path.join(b.fonts, 'another.ttf'))
            os.remove(os.path.join(b.store, 'gothic-b.ttf'))
            for _ in range(2):
                code, drawn, said = b.build()
                self.assertNotEqual(code, 0, said)
                self.assertIn('fonts-ipafont-gothic', said)
                self.assertNotIn('no known rule', said)
                self.assertNotIn('No rule to make target', said)
                self.assertFalse(os.path.exists(b.output))

            # The font installed again, a file where the link was; the files named before and
            # gone since are no longer waited for.
            os.remove(os.path.join(b.fonts, 'gothic.ttf'))
            b.copy_font(os.path.join(b.fonts, 'gothic.ttf'), OLD)
            code, drawn, said = b.build()
            self.assertEqual((code, drawn), (0, True), said)
            code, drawn, said = b.build()
            self.assertEqual((code, drawn), (0, False), 'a font file gone since still draws them: ' + said)

    def test_ninja(self):
        self.follow_fonts('Ninja')

    def test_unix_makefiles(self):
        self.follow_fonts('Unix Makefiles')


if __name__ == '__main__':
    CMAKE, MAKER, RCC = sys.argv[1:4]
    del sys.argv[1:4]
    unittest.main()
