#include "window/images/encoded_icon_engine.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <memory>

namespace sealwright {

namespace {

qint64 area(QSize size) {
    return qint64(size.width()) * size.height();
}

// Each small size as decoded, kept for the run: the title bar, the task bar and every dialog ask
// for the icon, and such a size is decoded the first time it is asked for only.
using DecodedSizes = QHash<int, QPixmap>;

// A size of at most this many pixels is kept once decoded. A larger one is decoded again when it
// is asked for again: X11 asks for every size once for each window, for the window manager, and
// keeping the 256 x 256 size would hold 256 kB for the rest of the run (docs/startup.md).
constexpr qint64 kept_max_area = 64 * 64;

class EncodedIconEngine final : public QIconEngine {
public:
    explicit EncodedIconEngine(IconFile file)
        : file_(std::make_shared<const IconFile>(std::move(file))),
          decoded_(std::make_shared<DecodedSizes>()) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const IconEntry* entry = best_entry(size, state);
        if (entry == nullptr) {
            return {};
        }
        QPixmap pixmap = decoded(*entry);
        if (pixmap.isNull()) {
            return {};
        }
        const QSize shown = actual(*entry, size);
        if (pixmap.size() != shown) {
            pixmap = pixmap.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            if (QStyle* style = QApplication::style()) {
                pixmap = style->generatedIconPixmap(mode, pixmap, &option);
            }
        }
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, shown);
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State state) override {
        const IconEntry* entry = best_entry(size, state);
        return entry != nullptr ? actual(*entry, size) : QSize();
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const IconEntry& entry : file_->entries) {
                sizes.append(entry.size);
            }
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new EncodedIconEngine(file_, decoded_); }
    QString key() const override { return QStringLiteral("EncodedIconEngine"); }
    bool isNull() override { return file_->entries.isEmpty(); }

private:
    // A copy shares the file and its decoded sizes.
    EncodedIconEngine(std::shared_ptr<const IconFile> file, std::shared_ptr<DecodedSizes> decoded)
        : file_(std::move(file)), decoded_(std::move(decoded)) {}

    // entry's pixels, decoded the first time they are asked for, and kept when the size is small;
    // a null pixmap, kept as well, for damaged data of a small size.
    QPixmap decoded(const IconEntry& entry) {
        const auto found = decoded_->constFind(entry.index);
        if (found != decoded_->constEnd()) {
            return *found;
        }
        QPixmap pixmap = QPixmap::fromImage(decode_icon_entry(*file_, entry));
        if (area(entry.size) <= kept_max_area) {
            decoded_->insert(entry.index, pixmap);
        }
        return pixmap;
    }

    // The entry QIcon's own pixmap engine would pick: the smallest that covers size, otherwise
    // the largest; the first in the file among equals. Every size is an Off state's, as pixmaps
    // added without a state are, which an On state falls back to.
    const IconEntry* best_entry(QSize size, QIcon::State /*state*/) const {
        const IconEntry* best = nullptr;
        const qint64 wanted = area(size);
        for (const IconEntry& entry : file_->entries) {
            if (entry.size == size) {
                return &entry;
            }
            if (best == nullptr) {
                best = &entry;
                continue;
            }
            const qint64 a = area(best->size);
            const qint64 b = area(entry.size);
            qint64 chosen = a;
            if (std::max(a, b) >= wanted) {
                chosen = std::min(a, b);
                if (chosen < wanted) {
                    chosen = std::max(a, b);
                }
            } else {
                chosen = std::max(a, b);
            }
            if (chosen != a) {
                best = &entry;
            }
        }
        return best;
    }

    // entry's size, made smaller to fit in size with its shape kept.
    static QSize actual(const IconEntry& entry, QSize size) {
        QSize shown = entry.size;
        if (shown.width() > size.width() || shown.height() > size.height()) {
            shown.scale(size, Qt::KeepAspectRatio);
        }
        return shown;
    }

    std::shared_ptr<const IconFile> file_;
    std::shared_ptr<DecodedSizes> decoded_;
};

} // namespace

QIcon encoded_icon(IconFile file) {
    return QIcon(new EncodedIconEngine(std::move(file)));
}

} // namespace sealwright
