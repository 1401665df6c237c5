#include "fields/line_field.h"

#include "fields/line_field_accessible.h"
#include "fields/line_keys.h"
#include "fields/text_boundaries.h"
#include "fields/wiped_text.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace fields {

namespace {

// Room between the frame's inside and the text, as a line edit leaves it.
constexpr int horizontal_margin = 2;
constexpr int vertical_margin = 1;

QString shortcut_suffix(QKeySequence::StandardKey key) {
    const QKeySequence sequence(key);
    if (sequence.isEmpty()) {
        return {};
    }
    return QLatin1Char('\t') + sequence.toString(QKeySequence::NativeText);
}

} // namespace

LineField::LineField(qsizetype max_length, QWidget* parent)
    : QWidget(parent), control_(max_length) {
    install_line_field_accessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_KeyCompression);
    setAttribute(Qt::WA_MacShowFocusRect);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    setAcceptDrops(true);
#ifndef QT_NO_CURSOR
    setCursor(Qt::IBeamCursor);
#endif
    view_.set_font(font());
    connect(&control_, &LineControl::text_changing, this, &LineField::prepare_told_change);
    connect(&control_, &LineControl::text_replaced, this, &LineField::show_change);
    connect(&control_, &LineControl::cursor_set, this, &LineField::show_cursor_set);
    connect(&control_, &LineControl::preedit_changed, this, [this] {
        view_.invalidate();
        follow_cursor();
        update();
    });
    connect(&control_, &LineControl::text_changed, this, &LineField::textChanged);
    connect(&control_, &LineControl::text_edited, this, &LineField::textEdited);
    connect(&control_, &LineControl::too_long, this, &LineField::tooLong);
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this,
            &LineField::decorate_copy_by_assistive_technology);
}

LineField::~LineField() {
    release_wiped(told_text_);
}

// ---- Masking ----

void LineField::setMasked(bool masked) {
    if (masked == control_.is_masked()) {
        return;
    }
    control_.set_masked(masked);
    setInputMethodHints(masked ? Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase |
                                     Qt::ImhNoPredictiveText
                               : Qt::ImhNone);
    view_.set_mask(masked ? maskCharacter() : QChar());
    follow_cursor();
    update();
    QAccessible::State changed;
    changed.passwordEdit = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

QChar LineField::maskCharacter() const {
    QStyleOptionFrame option;
    init_style_option(option);
    const int mask = style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option, this);
    return mask > 0 && mask <= 0xFFFF && !QChar::isSurrogate(char32_t(mask)) ? QChar(char16_t(mask))
                                                                             : QChar(u'\u25CF');
}

// ---- The text and its changes, as the screen and assistive technology are told them ----

void LineField::prepare_told_change(qsizetype at, qsizetype removed_size) {
    told_change_.reset();
    if (!QAccessible::isActive()) {
        return;
    }
    ToldChange& change = told_change_.emplace();
    // A masked text's part is never copied, not even for a moment.
    if (control_.is_masked()) {
        change.masked = control_.masked_change_before(at);
    } else {
        change.removed = control_.text().mid(at, removed_size);
    }
}

void LineField::show_change(qsizetype at, qsizetype /*removed_size*/, const QString& inserted,
                            qsizetype cursor_after) {
    view_.invalidate();
    if (!told_change_) {
        return;
    }
    QString removed = std::move(told_change_->removed);
    QString told_inserted = inserted;
    qsizetype told_at = at;
    if (control_.is_masked()) {
        const auto [masks_at, masks_removed, masks_inserted] =
            control_.masked_change_after(told_change_->masked, at + inserted.size());
        told_at = masks_at;
        removed = QString(masks_removed, maskCharacter());
        told_inserted = QString(masks_inserted, maskCharacter());
    }
    told_change_.reset();
    // Each change carries the caret where the change leaves it (an undo puts it back where it
    // was, not after the text brought back); the caret's own event follows only if it moved.
    const auto caret = int(control_.shown_position(cursor_after));
    if (removed.isEmpty() && told_inserted.isEmpty()) {
        // A masked change that leaves every mask as it was: nothing shows.
    } else if (removed.isEmpty()) {
        QAccessibleTextInsertEvent change(this, int(told_at), told_inserted);
        change.setCursorPosition(caret);
        QAccessible::updateAccessibility(&change);
    } else if (told_inserted.isEmpty()) {
        QAccessibleTextRemoveEvent change(this, int(told_at), removed);
        change.setCursorPosition(caret);
        QAccessible::updateAccessibility(&change);
    } else {
        QAccessibleTextUpdateEvent change(this, int(told_at), removed, told_inserted);
        change.setCursorPosition(caret);
        QAccessible::updateAccessibility(&change);
    }
    // What was told of the removed text is wiped once the text no longer holds it.
    release_wiped(removed);
}

bool LineField::replaceRange(qsizetype start, qsizetype end, const QString& text) {
    if (control_.is_read_only() || !isEnabled()) {
        return false;
    }
    if (const auto would_hold = control_.too_long_with(start, end, text.size())) {
        // Told once the assistive technology's call has returned, which a message must not
        // hold up.
        tell_too_long_later(*would_hold);
        return false;
    }
    return control_.replace_range(start, end, text);
}

void LineField::tell_too_long_later(qsizetype would_hold) {
    QMetaObject::invokeMethod(
        this, [this, would_hold] { emit tooLong(would_hold); }, Qt::QueuedConnection);
}

// ---- Cursor and selection ----

void LineField::show_cursor_set(qsizetype old_cursor, bool selection_changed) {
    const qsizetype cursor = control_.cursor();
    follow_cursor();
    update();
    updateMicroFocus();
    if (QAccessible::isActive()) {
        if (selection_changed && focus_coming_in_) {
            tell_selection_later(*this);
        } else if (selection_changed) {
            QAccessibleTextSelectionEvent selection(
                this, int(hasSelectedText() ? control_.shown_position(selectionStart()) : -1),
                int(hasSelectedText() ? control_.shown_position(selectionEnd()) : -1));
            selection.setCursorPosition(int(control_.shown_position(cursor)));
            QAccessible::updateAccessibility(&selection);
        } else if (old_cursor != cursor) {
            QAccessibleTextCursorEvent moved(this, int(control_.shown_position(cursor)));
            QAccessible::updateAccessibility(&moved);
        }
    }
    if (old_cursor != cursor) {
        emit cursorPositionChanged(old_cursor, cursor);
    }
    if (selection_changed) {
        emit selectionChanged();
    }
}

void LineField::move_cursor(qsizetype position, bool select) {
    control_.move_cursor(position, select);
    restart_blinking();
}

void LineField::setCursorPosition(qsizetype position) {
    control_.set_cursor_position(position);
    restart_blinking();
}

void LineField::setReadOnly(bool read_only) {
    if (read_only == control_.is_read_only()) {
        return;
    }
    control_.set_read_only(read_only);
    setAttribute(Qt::WA_InputMethodEnabled, !read_only);
#ifndef QT_NO_CURSOR
    setCursor(read_only ? Qt::ArrowCursor : Qt::IBeamCursor);
#endif
    QAccessible::State changed;
    changed.readOnly = true;
    changed.editable = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    restart_blinking();
    update();
}

std::pair<qsizetype, qsizetype> LineField::laidOutStretch() const noexcept {
    return {view_.stretch_start(), view_.stretch_end()};
}

// ---- The clipboard ----

void LineField::setMimeDataDecorator(std::function<void(QMimeData&)> decorate) {
    decorate_mime_data_ = std::move(decorate);
}

void LineField::copy_selection_to(QClipboard::Mode mode) const {
    if (control_.is_masked()) {
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!hasSelectedText() || (mode == QClipboard::Selection &&
                               (!offers_primary_selection_ || !clipboard->supportsSelection()))) {
        return;
    }
    auto data = std::make_unique<WipingMimeData>();
    data->setText(selectedText());
    if (decorate_mime_data_) {
        decorate_mime_data_(*data);
    }
    clipboard->setMimeData(data.release(), mode); // the clipboard owns it from here
}

void LineField::noteTextTold(const QString& part) {
    if (!decorate_mime_data_ || part.isEmpty()) {
        return;
    }
    // Held, so that its block can't be taken by another text while it is looked for.
    release_wiped(told_text_);
    told_text_ = part;
    if (!forgetting_told_text_) {
        // Only a copy made at once, within the same call, is one of this text.
        forgetting_told_text_ = true;
        QTimer::singleShot(0, this, [this] {
            release_wiped(told_text_);
            forgetting_told_text_ = false;
        });
    }
}

void LineField::decorate_copy_by_assistive_technology(QClipboard::Mode mode) {
    if (mode != QClipboard::Clipboard || told_text_.isEmpty() || !decorate_mime_data_) {
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Another program's data is read only through the windowing system, which takes a round
    // trip: it is not looked at. Without a windowing system's clipboard, the data is the
    // process's own.
    if (!clipboard->ownsClipboard() &&
        QGuiApplication::platformName() != QLatin1String("offscreen")) {
        return;
    }
    const QMimeData* data = clipboard->mimeData(mode);
    if (data == nullptr || dynamic_cast<const WipingMimeData*>(data) != nullptr) {
        return; // nothing, or the field's own copy
    }
    // The very characters that the accessible text interface gave, not an equal text.
    const QString copied = data->text();
    if (copied.constData() != told_text_.constData() || copied.size() != told_text_.size()) {
        return;
    }
    release_wiped(told_text_);
    auto decorated = std::make_unique<WipingMimeData>();
    decorated->setText(copied);
    decorate_mime_data_(*decorated);
    clipboard->setMimeData(decorated.release(), mode); // the clipboard owns it from here
}

void LineField::copy() const {
    copy_selection_to(QClipboard::Clipboard);
}

void LineField::cut() {
    if (control_.is_read_only() || !hasSelectedText()) {
        return;
    }
    copy(); // a masked field's copies nothing
    control_.remove_selection();
}

void LineField::paste() {
    paste_from(QClipboard::Clipboard);
}

void LineField::paste_from(QClipboard::Mode mode) {
    if (control_.is_read_only()) {
        return;
    }
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.isEmpty() && !hasSelectedText()) {
        return;
    }
    insert(pasted);
}

// ---- Keys ----

bool LineField::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // The field's own keys go to the field, not to a shortcut of the window.
        auto* key = static_cast<QKeyEvent*>(event);
        if (field_takes_key(key, control_.is_read_only())) {
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

bool LineField::handle_shortcut_key(QKeyEvent* event) {
    const auto action = key_action_for(event, control_.is_read_only());
    if (!action) {
        return false;
    }
    run_key_action(*action);
    return true;
}

void LineField::run_key_action(KeyAction action) {
    switch (action) {
    case KeyAction::copy:
        copy();
        break;
    case KeyAction::cut:
        cut();
        break;
    case KeyAction::paste:
        paste();
        break;
    case KeyAction::paste_primary:
        paste_from(QClipboard::Selection);
        break;
    case KeyAction::delete_line:
        cut_to_end_from(0);
        break;
    case KeyAction::delete_to_end:
        cut_to_end_from(control_.cursor());
        break;
    default:
        control_.run_key_action(action, view_.direction());
        break;
    }
}

void LineField::cut_to_end_from(qsizetype from) {
    // Ctrl+U and Ctrl+K: the text from from to the end goes to the clipboard and out of the
    // field, as a line edit does it; with nothing there, a selection is let go.
    if (control_.select_to_end_from(from)) {
        copy();
        control_.remove_selection();
    }
}

void LineField::keyPressEvent(QKeyEvent* event) {
    if (handle_shortcut_key(event)) {
        restart_blinking();
        event->accept();
        if (hasSelectedText()) {
            copy_selection_to(QClipboard::Selection);
        }
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit returnPressed();
        event->ignore(); // a dialog's default button still sees it
        return;
    default:
        break;
    }
    if (!control_.is_read_only() && is_typed_text(event)) {
        control_.insert_typed(event->text());
        restart_blinking();
        event->accept();
        return;
    }
    event->ignore();
}

// ---- Geometry and painting ----

void LineField::init_style_option(QStyleOptionFrame& option) const {
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (control_.is_read_only()) {
        option.state |= QStyle::State_ReadOnly;
    }
    option.features = QStyleOptionFrame::None;
}

QRect LineField::line_rect() const {
    QStyleOptionFrame option;
    init_style_option(option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int line_height = fontMetrics().height();
    const int top = contents.y() + (contents.height() - line_height + 1) / 2;
    return {contents.x() + horizontal_margin, top, contents.width() - 2 * horizontal_margin,
            line_height};
}

void LineField::follow_cursor() {
    view_.set_geometry(line_rect().width(), Qt::AlignLeft);
    view_.follow(control_.text(), control_.cursor(), control_.preedit());
}

QSize LineField::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    const int icon_size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const int height =
        std::max(metrics.height(), std::max(14, icon_size - 2)) + 2 * vertical_margin;
    const int width = metrics.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * horizontal_margin;
    QStyleOptionFrame option;
    init_style_option(option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize LineField::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    const int height = metrics.height() + std::max(2 * vertical_margin, metrics.leading());
    const int width = metrics.maxWidth();
    QStyleOptionFrame option;
    init_style_option(option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QRect LineField::cursorRect() const {
    const QRect line = line_rect();
    const int x = line.left() + qRound(view_.cursor_x());
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    return {x - 5, line.top(), width + 9, line.height() + 1};
}

QRect LineField::characterRect(qsizetype position) const {
    const auto [start, end] = laidOutStretch();
    if (position < start || position >= end) {
        return {};
    }
    const QRect line = line_rect();
    const auto [left, right] = view_.character_edges(control_.whole(position, false));
    const QRect rect(line.left() + qRound(left), line.top(), std::max(1, qRound(right - left)),
                     line.height());
    return rect.intersects(line) ? rect : QRect();
}

qsizetype LineField::position_at_x(int x) const {
    // The view's places between characters are those of what it shows: a masked field shows a
    // mask and invisible marks for a character of several code units, and the place after the
    // mask lies inside that character. The nearer edge of the whole character is taken.
    const qreal line_x = x - line_rect().left();
    const qsizetype at = view_.position_at(line_x);
    const qsizetype before = control_.whole(at, false);
    if (before == at) {
        return at;
    }
    const qsizetype after = control_.whole(at, true);
    return std::abs(line_x - view_.x_of(before)) <= std::abs(view_.x_of(after) - line_x) ? before
                                                                                         : after;
}

qsizetype LineField::positionAt(const QPoint& point) const {
    return position_at_x(point.x());
}

void LineField::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    init_style_option(panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    painter.setClipRect(contents);

    const QRect line = line_rect();
    // The baseline stays where the font puts it, whatever scripts the stretch holds.
    const QPointF top_left(line.left(), line.top() - (view_.ascent() - fontMetrics().ascent()));
    painter.setPen(palette().color(QPalette::Text));
    const int caret_width = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
    const bool show_cursor = cursor_shown_ && !control_.is_read_only() && hasFocus();
    view_.draw(painter, top_left, palette(), hasSelectedText() ? selectionStart() : 0,
               hasSelectedText() ? selectionEnd() : 0, QRectF(event->rect()) & QRectF(contents),
               show_cursor ? caret_width : 0);
    if (drop_at_ >= 0) {
        const qreal x = line.left() + view_.x_of(drop_at_);
        painter.fillRect(QRectF(x, line.top(), caret_width, line.height()),
                         palette().color(QPalette::Text));
    }
}

void LineField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    follow_cursor();
}

void LineField::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
        view_.set_font(font());
        follow_cursor();
        updateGeometry();
        break;
    case QEvent::StyleChange:
        if (control_.is_masked()) {
            view_.set_mask(maskCharacter());
        }
        follow_cursor();
        updateGeometry();
        break;
    case QEvent::EnabledChange:
        restart_blinking();
        break;
    case QEvent::ActivationChange:
        update(); // the selection's colours follow the window's activation
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

// ---- The cursor's blink ----

void LineField::restart_blinking() {
    const int flash_time = QGuiApplication::styleHints()->cursorFlashTime();
    cursor_shown_ = true;
    if (hasFocus() && isEnabled() && !control_.is_read_only() && flash_time >= 2) {
        blink_timer_.start(flash_time / 2, this);
    } else {
        blink_timer_.stop();
    }
    update_cursor_area();
}

void LineField::update_cursor_area() {
    update(cursorRect());
}

void LineField::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blink_timer_.timerId()) {
        cursor_shown_ = !cursor_shown_;
        update_cursor_area();
    } else if (event->timerId() == triple_click_timer_.timerId()) {
        triple_click_timer_.stop();
    } else {
        QWidget::timerEvent(event);
    }
}

// ---- Focus ----

void LineField::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText()) {
        // The toolkit tells screen readers of the focus once this returns: the selection made
        // here is told after it, so that a screen reader that reads the field with its selection
        // when the focus comes does not read the selection first too.
        focus_coming_in_ = true;
        selectAll();
        focus_coming_in_ = false;
    }
    restart_blinking();
    update();
    QWidget::focusInEvent(event);
}

void LineField::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        deselect();
    }
    blink_timer_.stop();
    cursor_shown_ = false;
    update();
    QWidget::focusOutEvent(event);
}

// ---- The context menu ----

QMenu* LineField::make_context_menu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("line_field_menu"));
    const bool editable = !control_.is_read_only();
    const auto add = [menu](const QString& text, QKeySequence::StandardKey key, bool enabled,
                            const char* name, auto action) {
        QAction* item = menu->addAction(text + shortcut_suffix(key));
        item->setObjectName(QLatin1String(name));
        item->setEnabled(enabled);
        QObject::connect(item, &QAction::triggered, menu, action);
    };
    // A read-only field offers only what it does: Copy and Select All, as a line edit.
    if (editable) {
        add(tr("&Undo"), QKeySequence::Undo, isUndoAvailable(), "edit-undo", [this] { undo(); });
        add(tr("&Redo"), QKeySequence::Redo, isRedoAvailable(), "edit-redo", [this] { redo(); });
        menu->addSeparator();
        add(tr("Cu&t"), QKeySequence::Cut, !control_.is_masked() && hasSelectedText(), "edit-cut",
            [this] { cut(); });
    }
    add(tr("&Copy"), QKeySequence::Copy, !control_.is_masked() && hasSelectedText(), "edit-copy",
        [this] { copy(); });
    if (editable) {
        // Asks only whether the clipboard has text, which fetches none of it.
        const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
        add(tr("&Paste"), QKeySequence::Paste, offered != nullptr && offered->hasText(),
            "edit-paste", [this] { paste(); });
        add(tr("Delete"), QKeySequence::UnknownKey, hasSelectedText(), "edit-delete",
            [this] { control_.remove_selection(); });
    }
    menu->addSeparator();
    add(tr("Select All"), QKeySequence::SelectAll,
        !control_.text().isEmpty() && selectionEnd() - selectionStart() != control_.text().size(),
        "select-all", [this] { selectAll(); });
    return menu;
}

void LineField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = make_context_menu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace fields
