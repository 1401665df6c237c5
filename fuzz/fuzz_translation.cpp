// Feeds arbitrary bytes to the check of a translation file (.qm). Whatever it accepts is loaded
// into Qt's translator from memory that ends right before an unreadable page, and texts of the
// window are looked up in it, with and without a plural form: a look-up that reads past the
// accepted contents ends in a crash there, although Qt itself is not instrumented.
#include "window/translations/translation_file.h"

#include <QByteArray>
#include <QTranslator>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct Text {
    const char* context;
    const char* source;
    const char* comment;
};

// Texts that the seed translations hold, so that their hashes lead to messages.
constexpr Text texts[] = {
    {"MainWindow", "Decrypt", "notebook page"},
    {"MainWindow", "Decrypt", nullptr},
    {"MainWindow", "Encrypt", "notebook page"},
    {"MainWindow", "File", nullptr},
    {"MainWindow", "Exit", nullptr},
    {"MainWindow", "Copy to Clipboard", nullptr},
    {"MainWindow", "\nResult:", nullptr},
    {"KeygenAbout", "Aborted!", nullptr},
    {"KeygenAbout", "Enter a personal Key", nullptr},
    {"PageActions", "Error", nullptr},
    {"NoSuchContext", "No such text", nullptr},
};

// Memory of size bytes whose end is followed by a page that can't be read.
class GuardedCopy {
public:
    explicit GuardedCopy(const QByteArray& bytes) {
        const auto page = std::size_t(::sysconf(_SC_PAGESIZE));
        span_ = (std::size_t(bytes.size()) + page - 1) / page * page + page;
        void* region =
            ::mmap(nullptr, span_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (region == MAP_FAILED) {
            __builtin_trap();
        }
        region_ = static_cast<unsigned char*>(region);
        if (::mprotect(region_ + span_ - page, page, PROT_NONE) != 0) {
            __builtin_trap();
        }
        data_ = region_ + span_ - page - std::size_t(bytes.size());
        std::memcpy(data_, bytes.constData(), std::size_t(bytes.size()));
    }
    ~GuardedCopy() { ::munmap(region_, span_); }
    GuardedCopy(const GuardedCopy&) = delete;
    GuardedCopy& operator=(const GuardedCopy&) = delete;

    [[nodiscard]] const unsigned char* data() const { return data_; }

private:
    unsigned char* region_ = nullptr;
    unsigned char* data_ = nullptr;
    std::size_t span_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > std::size_t(sealwright::max_translation_file_size) + 1) {
        return 0;
    }
    const auto checked = sealwright::checked_translation(
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!checked) {
        return 0;
    }
    const GuardedCopy copy(*checked);
    QTranslator translator;
    if (translator.load(copy.data(), int(checked->size()))) {
        for (const Text& text : texts) {
            static_cast<void>(translator.translate(text.context, text.source, text.comment));
            static_cast<void>(translator.translate(text.context, text.source, text.comment, 2));
        }
    }
    return 0;
}
