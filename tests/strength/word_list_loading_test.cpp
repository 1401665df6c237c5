// Loading the process's word list on a thread of its own: while it loads, the estimate's look-ups
// get no list at once instead of waiting for it; when it is ready, what waits for it runs from
// the event loop of the thread that started the loading (also what waits once the list is
// ready), unless it has gone by then; the loading runs once however often it is started; a
// process that never started it looks for the list when it first needs it. Most cases hold the
// loading at a gate that the test opens, so that what is seen while it loads doesn't depend on
// how fast the thread runs.
#include "tests/qt/test_classes.h"
#include "tests/strength/gated_load.h"
#include "tests/strength/word_lists.h"

#include "strength/common_words.h"
#include "strength/word_strength.h"

#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>

using sealwright::CommonWordList;

namespace {

// The list the loading finds.
QByteArray found_list() {
    return word_lists::valid_list(false);
}

} // namespace

class WordListLoadingTest : public QObject {
    Q_OBJECT

private slots:
    void list_loads_off_the_starting_thread();
    void no_list_found_is_ready_too();
    void gone_context_is_not_called();
    void list_is_looked_for_when_first_needed();
    void folders_are_searched_on_the_thread();
};

void WordListLoadingTest::list_loads_off_the_starting_thread() {
    GatedLoad load(found_list());
    sealwright::start_loading_common_words();
    QVERIFY(!sealwright::common_words_ready());
    // Looking for the list while it loads gives none at once, and the estimate works without.
    QVERIFY(sealwright::common_words_of_this_process() == nullptr);
    QVERIFY(sealwright::estimate_strength(QStringLiteral("password")).seconds_to_guess > 0);
    int calls = 0;
    QThread* called_on = nullptr;
    QObject context;
    sealwright::when_common_words_ready(&context, [&] {
        ++calls;
        called_on = QThread::currentThread();
    });
    // Started again while it loads: the one loading goes on.
    sealwright::start_loading_common_words();
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);

    load.open();
    QTRY_COMPARE(calls, 1);
    QVERIFY(sealwright::common_words_ready());
    QCOMPARE(called_on, QThread::currentThread());
    QVERIFY(load.thread() != nullptr && load.thread() != QThread::currentThread());
    QCOMPARE(load.runs(), 1);
    const CommonWordList* list = sealwright::common_words_of_this_process();
    QVERIFY(list != nullptr);
    QVERIFY(list->look_up("password").is_word);
    QVERIFY(sealwright::estimate_strength(QStringLiteral("password")).rating <=
            sealwright::WordRating::weak);
    // Once it is ready, starting again loads nothing, and what waits for it then runs from the
    // event loop, not at once.
    sealwright::start_loading_common_words();
    int later_calls = 0;
    sealwright::when_common_words_ready(&context, [&] { ++later_calls; });
    QCOMPARE(later_calls, 0);
    QTRY_COMPARE(later_calls, 1);
    QCOMPARE(load.runs(), 1);
    QCOMPARE(calls, 1);
}

void WordListLoadingTest::no_list_found_is_ready_too() {
    GatedLoad load{QByteArray()};
    sealwright::start_loading_common_words();
    bool called = false;
    QObject context;
    sealwright::when_common_words_ready(&context, [&] { called = true; });
    load.open();
    QTRY_VERIFY(called);
    QVERIFY(sealwright::common_words_ready());
    QVERIFY(sealwright::common_words_of_this_process() == nullptr);
}

void WordListLoadingTest::gone_context_is_not_called() {
    GatedLoad load(found_list());
    sealwright::start_loading_common_words();
    bool gone_called = false;
    bool kept_called = false;
    auto gone = std::make_unique<QObject>();
    QObject kept;
    sealwright::when_common_words_ready(gone.get(), [&] { gone_called = true; });
    sealwright::when_common_words_ready(&kept, [&] { kept_called = true; });
    gone.reset();
    load.open();
    QTRY_VERIFY(kept_called);
    QVERIFY(!gone_called);
}

void WordListLoadingTest::list_is_looked_for_when_first_needed() {
    GatedLoad load(found_list());
    // No one started the loading: the first look-up loads the list there and then, on its own
    // thread. The gate is open, or it would wait for ever.
    load.open();
    QVERIFY(!sealwright::common_words_ready());
    const CommonWordList* list = sealwright::common_words_of_this_process();
    QVERIFY(list != nullptr);
    QVERIFY(sealwright::common_words_ready());
    QCOMPARE(load.thread(), QThread::currentThread());
    QCOMPARE(load.runs(), 1);
    sealwright::start_loading_common_words();
    QCOMPARE(load.runs(), 1);
}

void WordListLoadingTest::folders_are_searched_on_the_thread() {
    // The folders last looked in, searched again by the thread: a damaged list passed over, the
    // next one taken.
    QTemporaryDir damaged;
    QTemporaryDir whole;
    QVERIFY(word_lists::write_file(damaged.filePath(sealwright::common_words_file),
                                   word_lists::valid_list(true).chopped(1)));
    QVERIFY(word_lists::write_file(whole.filePath(sealwright::common_words_file), found_list()));
    sealwright::look_for_common_words_in({damaged.path(), whole.path()});
    sealwright::load_common_words_with(nullptr);
    QVERIFY(!sealwright::common_words_ready());
    sealwright::start_loading_common_words();
    bool called = false;
    QObject context;
    sealwright::when_common_words_ready(&context, [&] { called = true; });
    QTRY_VERIFY(called);
    const CommonWordList* list = sealwright::common_words_of_this_process();
    QVERIFY(list != nullptr);
    QVERIFY(list->look_up("w01234").is_word);
    QVERIFY(!list->look_up({word_lists::planted_word.constData(),
                            std::size_t(word_lists::planted_word.size())})
                 .is_word);
}

SEALWRIGHT_TEST_CLASS(WordListLoadingTest)

#include "word_list_loading_test.moc"
