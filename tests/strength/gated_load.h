// A loading of the process's word list (sealwright::load_common_words_with) held at a gate until
// the test opens it, so that what a test sees while the list loads doesn't depend on how fast
// the loading thread runs. The gate opens at the latest when it goes, so that a failed test
// never leaves the thread waiting.
#pragma once

#include "strength/common_words.h"

#include <QByteArray>
#include <QThread>
#include <atomic>
#include <future>
#include <memory>

class GatedLoad {
public:
    // The loading gives the list in list, or none when list is empty.
    explicit GatedLoad(QByteArray list) : list_(std::move(list)) {
        sealwright::load_common_words_with([this] {
            ++runs_;
            thread_ = QThread::currentThread();
            opened_.wait();
            return list_.isEmpty() ? nullptr
                                   : sealwright::CommonWordList::from_bytes(
                                         {list_.constData(), std::size_t(list_.size())});
        });
    }
    ~GatedLoad() {
        open();
        // Waits for the thread and leaves no loading that refers to this gate.
        sealwright::load_common_words_with(nullptr);
    }
    GatedLoad(const GatedLoad&) = delete;
    GatedLoad& operator=(const GatedLoad&) = delete;

    void open() {
        if (!is_open_) {
            is_open_ = true;
            gate_.set_value();
        }
    }
    // How often the loading ran, and on which thread it ran last.
    [[nodiscard]] int runs() const { return runs_; }
    [[nodiscard]] QThread* thread() const { return thread_; }

private:
    const QByteArray list_;
    std::promise<void> gate_;
    std::shared_future<void> opened_ = gate_.get_future().share();
    bool is_open_ = false;
    std::atomic<int> runs_{0};
    std::atomic<QThread*> thread_{nullptr};
};
