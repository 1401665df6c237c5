#include "window/translations/translation_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <vector>

namespace sealwright {

namespace {

// The format of a .qm file, as Qt's lrelease writes it and QTranslator reads it: a magic number,
// then blocks, each a tag byte, a big-endian 32-bit length and that many bytes.
constexpr std::array<unsigned char, 16> qm_magic{0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                                 0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
constexpr qsizetype block_header_size = 5;

enum BlockTag : unsigned char {
    contexts_block = 0x2f,
    hashes_block = 0x42,
    messages_block = 0x69,
    plural_rules_block = 0x88,
    language_block = 0xa7,
};

// The fields of one message in the messages block.
enum MessageTag : unsigned char {
    message_end = 1,
    translation_field = 3,
    obsolete_field = 5,
    source_text_field = 6,
    context_field = 7,
    comment_field = 8,
};

// A block's bytes, with reads that say whether they stay inside it.
class Block {
public:
    Block() = default;
    explicit Block(QByteArrayView bytes) : bytes_(bytes) {}

    [[nodiscard]] bool empty() const noexcept { return bytes_.empty(); }
    [[nodiscard]] qsizetype size() const noexcept { return bytes_.size(); }

    [[nodiscard]] bool read8(qsizetype at, quint32& value) const noexcept {
        if (at < 0 || at >= size()) {
            return false;
        }
        value = quint8(bytes_[at]);
        return true;
    }
    [[nodiscard]] bool read16(qsizetype at, quint32& value) const noexcept {
        if (at < 0 || size() - at < 2) {
            return false;
        }
        value = qFromBigEndian<quint16>(bytes_.data() + at);
        return true;
    }
    [[nodiscard]] bool read32(qsizetype at, quint32& value) const noexcept {
        if (at < 0 || size() - at < 4) {
            return false;
        }
        value = qFromBigEndian<quint32>(bytes_.data() + at);
        return true;
    }
    // True when length bytes from at lie inside the block.
    [[nodiscard]] bool holds(qsizetype at, quint32 length) const noexcept {
        return at >= 0 && at <= size() && quint64(length) <= quint64(size() - at);
    }

private:
    QByteArrayView bytes_;
};

// The bytes of a block that the lists or messages read so far have taken, so that the check
// reads each byte once.
class TakenBytes {
public:
    explicit TakenBytes(qsizetype size) : taken_(std::size_t(size), false) {}

    // Takes the length bytes from at for one list or message; false when a byte of them was
    // taken already.
    [[nodiscard]] bool take(qsizetype at, qsizetype length) {
        const auto first = taken_.begin() + at;
        const auto last = first + length;
        if (std::find(first, last, true) != last) {
            return false;
        }
        std::fill(first, last, true);
        return true;
    }

private:
    std::vector<bool> taken_;
};

// Each hash table entry of the contexts block leads to a list of names, each a length byte and
// that many bytes, ended by a zero length. Each list is an entry's own, so that each byte is read
// once however many entries there are.
bool contexts_are_whole(const Block& contexts) {
    quint32 table_size = 0;
    if (!contexts.read16(0, table_size) || table_size == 0 || !contexts.holds(2, 2 * table_size)) {
        return false;
    }
    const qsizetype lists = 2 + 2 * qsizetype(table_size);
    TakenBytes taken(contexts.size());
    for (qsizetype entry = 0; entry < qsizetype(table_size); ++entry) {
        quint32 offset = 0;
        if (!contexts.read16(2 + 2 * entry, offset)) {
            return false;
        }
        if (offset == 0) {
            continue; // no context with this hash
        }
        qsizetype at = lists + 2 * qsizetype(offset);
        for (;;) {
            quint32 length = 0;
            if (!contexts.read8(at, length) || !taken.take(at, 1)) {
                return false;
            }
            ++at;
            if (length == 0) {
                break;
            }
            if (!contexts.holds(at, length) || !taken.take(at, qsizetype(length))) {
                return false;
            }
            at += length;
        }
    }
    return true;
}

// The message at offset, read field by field as a look-up reads it, until its end or a field a
// look-up stops at. Each of its bytes must be its own: a look-up reads a message whole for each
// hash entry that leads to it (until it finds the text it looks for), so two entries that share a
// message, or messages that overlap, would make one look-up read the same bytes again and again.
bool message_is_whole(const Block& messages, qsizetype at, TakenBytes& taken) {
    for (;;) {
        quint32 tag = 0;
        if (!messages.read8(at, tag) || !taken.take(at, 1)) {
            return false; // no end before the block's end, or shared
        }
        ++at;
        quint32 length = 0;
        switch (tag) {
        case message_end:
            return true;
        case obsolete_field:
            if (!messages.holds(at, 4) || !taken.take(at, 4)) {
                return false;
            }
            at += 4;
            break;
        case translation_field:
        case source_text_field:
        case context_field:
        case comment_field:
            if (!messages.read32(at, length) || !taken.take(at, 4)) {
                return false;
            }
            at += 4;
            // A comment's first byte is read even when it is empty; a translation is UTF-16.
            if (!messages.holds(at, length) || (tag == comment_field && at >= messages.size()) ||
                (tag == translation_field && length % 2 != 0) ||
                !taken.take(at, qsizetype(length))) {
                return false;
            }
            at += length;
            break;
        default:
            return false; // a field this program's files never hold
        }
    }
}

// Each entry of the hashes block, a hash and an offset of 32 bits each, leads to a whole message
// of its own. The check reads each byte of the messages block at most once, so its time grows
// with the file's size alone.
bool hashes_are_whole(const Block& hashes, const Block& messages) {
    if (hashes.size() % 8 != 0) {
        return false;
    }
    TakenBytes taken(messages.size());
    for (qsizetype entry = 0; entry < hashes.size(); entry += 8) {
        quint32 offset = 0;
        if (!hashes.read32(entry + 4, offset) || qsizetype(offset) >= messages.size() ||
            !message_is_whole(messages, qsizetype(offset), taken)) {
            return false;
        }
    }
    return true;
}

void append_block(QByteArray& out, unsigned char tag, QByteArrayView bytes) {
    char header[block_header_size];
    header[0] = char(tag);
    qToBigEndian<quint32>(quint32(bytes.size()), header + 1);
    out.append(header, block_header_size);
    out.append(bytes);
}

} // namespace

std::optional<QByteArray> checked_translation(const QByteArray& file) {
    if (file.size() < qsizetype(qm_magic.size()) || file.size() > max_translation_file_size ||
        std::memcmp(file.constData(), qm_magic.data(), qm_magic.size()) != 0) {
        return std::nullopt;
    }
    // The blocks, read as the toolkit reads them: up to a zero tag or length, or until fewer
    // bytes than a block header and one more are left.
    std::map<unsigned char, QByteArrayView> blocks;
    const QByteArrayView bytes(file);
    qsizetype at = qsizetype(qm_magic.size());
    while (bytes.size() - at > block_header_size) {
        const auto tag = static_cast<unsigned char>(bytes[at]);
        const auto length = qFromBigEndian<quint32>(bytes.data() + at + 1);
        at += block_header_size;
        if (tag == 0 || length == 0) {
            break;
        }
        if (quint64(length) > quint64(bytes.size() - at)) {
            return std::nullopt; // runs past the file's end
        }
        switch (tag) {
        case contexts_block:
        case hashes_block:
        case messages_block:
        case plural_rules_block:
        case language_block:
            if (!blocks.emplace(tag, bytes.sliced(at, qsizetype(length))).second) {
                return std::nullopt; // twice
            }
            break;
        default:
            break; // another file to load with this one, or a block the look-up never reads
        }
        at += qsizetype(length);
    }
    const auto block = [&blocks](unsigned char tag) {
        const auto found = blocks.find(tag);
        return found == blocks.end() ? Block() : Block(found->second);
    };
    if ((!block(contexts_block).empty() && !contexts_are_whole(block(contexts_block))) ||
        !hashes_are_whole(block(hashes_block), block(messages_block))) {
        return std::nullopt;
    }
    // The plural rules are checked by the toolkit when it loads the file.
    QByteArray checked(reinterpret_cast<const char*>(qm_magic.data()), qsizetype(qm_magic.size()));
    for (const auto& [tag, contents] : blocks) {
        append_block(checked, tag, contents);
    }
    return checked;
}

CheckedTranslator::~CheckedTranslator() {
    // Out of use, and emptied, before the contents go.
    QCoreApplication::removeTranslator(this);
    static_cast<void>(QTranslator::load(nullptr, 0));
}

bool CheckedTranslator::load_checked(QByteArray contents) {
    contents_ = std::move(contents);
    if (contents_.size() > max_translation_file_size) {
        contents_.clear();
        return false;
    }
    if (!QTranslator::load(reinterpret_cast<const uchar*>(contents_.constData()),
                           int(contents_.size()))) {
        contents_.clear();
        return false;
    }
    return true;
}

std::unique_ptr<QTranslator> load_translation_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    // One byte more than allowed tells a file that is too large, whatever its size says.
    const QByteArray bytes = file.read(max_translation_file_size + 1);
    if (bytes.size() > max_translation_file_size || file.error() != QFileDevice::NoError) {
        return nullptr;
    }
    auto checked = checked_translation(bytes);
    if (!checked) {
        return nullptr;
    }
    auto translator = std::make_unique<CheckedTranslator>();
    // A file without a single text would change nothing but the window's direction.
    if (!translator->load_checked(std::move(*checked)) || translator->isEmpty()) {
        return nullptr;
    }
    return translator;
}

} // namespace sealwright
