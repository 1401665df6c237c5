#!/usr/bin/env python3
"""The list maker's own rules (tools/make-word-list): how it spells words in Latin letters,
which Arabic forms it makes of a word and how it ranks word forms."""
import importlib.machinery
import importlib.util
import os
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
_loader = importlib.machinery.SourceFileLoader(
    "make_word_list", os.path.join(ROOT, "tools", "make-word-list"))
_spec = importlib.util.spec_from_loader("make_word_list", _loader)
maker = importlib.util.module_from_spec(_spec)
_loader.exec_module(maker)


class LatinSpellingTest(unittest.TestCase):
    def test_russian_keyboard(self):
        # Every letter of the Russian alphabet has its own key.
        self.assertEqual(len(maker.RUSSIAN_KEYS), 33)
        self.assertEqual(len(set(maker.RUSSIAN_KEYS.values())), 33)
        for word, typed in [("привет", "ghbdtn"), ("люблю", "k.,k."), ("пароль", "gfhjkm"),
                            ("йцукен", "qwerty"), ("жэхъ", ";'[]"), ("ёж", "`;")]:
            with self.subTest(word=word):
                self.assertEqual(maker.russian_keys(word), typed)

    def test_russian_latin(self):
        # Every letter has a Latin spelling in both tables.
        for table in (maker.RUSSIAN_LATIN, maker.RUSSIAN_LATIN_OTHER):
            self.assertEqual(set(table), set(maker.RUSSIAN_KEYS))
        for word, main, other in [("люблю", "lyublyu", "ljublju"), ("привет", "privet", "privet"),
                                  ("хорошо", "horosho", "khorosho"),
                                  ("щука", "schuka", "shchuka"), ("любовь", "lyubov", "ljubov'")]:
            with self.subTest(word=word):
                self.assertEqual(maker.russian_latin(word), main)
                self.assertEqual(maker.russian_latin(word, maker.RUSSIAN_LATIN_OTHER), other)

    def test_arabizi(self):
        for word, forms in [
            ("حبيبي", ["7bibi", "7abibi", "habibi"]),
            ("انا", ["ana"]),
            ("نور", ["nour", "nor"]),
            ("الحب", ["al7b", "el7b", "elhb"]),
            ("عمري", ["3mri", "3amri", "amri"]),
            ("خالد", ["5ald", "khald"]),
            ("سماء", ["sma2", "sama2", "sama"]),
        ]:
            with self.subTest(word=word):
                self.assertEqual(maker.arabizi_forms(word), forms)

    def test_romaji(self):
        for kana, typed in [("アイシテル", "aishiteru"), ("ありがとう", "arigatou"),
                            ("きょう", "kyou"), ("がっこう", "gakkou"), ("まっちゃ", "matcha"),
                            ("しゃしん", "shashin"), ("ラーメン", "raamen"), ("ファイト", "faito"),
                            ("じゅう", "juu"), ("漢字", None), ("っ", None), ("ーあ", None)]:
            with self.subTest(kana=kana):
                self.assertEqual(maker.romaji(kana), typed)
        self.assertEqual(maker.romaji_short("toukyou"), "tokyo")

    def test_pinyin_of_the_commonest_reading(self):
        # A table as rime-data-luna-pinyin writes it: a header, then character, reading and,
        # for a character of several readings, each one's share.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "table.dict.yaml")
            with open(path, "w", encoding="utf-8") as table:
                table.write("---\nname: luna_pinyin\n...\n\n我\te\t0%\n我\two\t100%\n"
                            "爱\tai\n你\tni\n好\thao\t80%\n好\thao4x\t20%\n"
                            "说\tshui\t0.06%\n说\tshuo\t99.87%\n这\tzhe\t98.59%\n"
                            "这\tzhei\t1.41%\n个\tge\n你好\tni hao\n")
            table = maker.pinyin_table(path)
        for word, syllables in [("我爱你", ["wo", "ai", "ni"]), ("你好", ["ni", "hao"]),
                                ("说", ["shuo"]), ("这个", ["zhe", "ge"])]:
            with self.subTest(word=word):
                self.assertEqual(maker.pinyin(word, table), syllables)
        self.assertIsNone(maker.pinyin("我a", table))


class ArabicFormsTest(unittest.TestCase):
    def test_article_and_attached_letters(self):
        forms = maker.arabic_forms("بيت")
        self.assertEqual(forms[:2], ["بيت", "البيت"])
        self.assertEqual(set(forms[2:]), {"وبيت", "ببيت", "لبيت", "كبيت", "فبيت", "والبيت",
                                          "بالبيت", "كالبيت", "فالبيت", "للبيت"})

    def test_lam_before_the_article(self):
        # ل before the article drops its alif, and one of three lams.
        self.assertIn("للبيت", maker.arabic_forms("بيت"))
        self.assertIn("لليل", maker.arabic_forms("ليل"))
        self.assertNotIn("لالليل", maker.arabic_forms("ليل"))
        self.assertIn("للبيت", maker.arabic_forms("البيت"))
        self.assertIn("والبيت", maker.arabic_forms("البيت"))
        self.assertNotIn("الالبيت", maker.arabic_forms("البيت"))


class RankTest(unittest.TestCase):
    def test_common_before_short(self):
        counts = {"liebe": 9, "ich": 30, "dich": 12}
        entries = [["lieben", "liebe", "liebst", "liebt"], ["ab", "abs"], ["zylinder"]]
        ranked = maker.rank_forms(counts, entries, ["aa", "zz"])
        self.assertEqual(ranked[:3], ["ich", "dich", "liebe"])
        # Forms of a seen word before the words never seen, short or not.
        for form in ("lieben", "liebst", "liebt"):
            with self.subTest(form=form):
                self.assertLess(ranked.index(form), ranked.index("ab"))
        # Then the dictionary's own words before their forms, and before word lists' words.
        self.assertLess(ranked.index("zylinder"), ranked.index("abs"))
        self.assertLess(ranked.index("abs"), ranked.index("aa"))
        self.assertEqual(sorted(ranked), sorted({"ich", "dich", "aa", "zz", "zylinder", "ab",
                                                 "abs", "lieben", "liebe", "liebst", "liebt"}))

    def test_one_letter_words_are_kept(self):
        ranked = maker.rank_forms({"w": 50, "i": 40, "kot": 1, "3d": 5}, [], [])
        self.assertEqual(ranked, ["w", "i", "kot"])

    def test_merge_takes_the_best_place(self):
        self.assertEqual(maker.merge_ranked(["a", "b", "c"], ["c", "d"]), ["a", "c", "b", "d"])


if __name__ == "__main__":
    unittest.main()
