#include "window/word_prompt/word_prompt.h"

#include "fields/line_field.h"
#include "fields/line_field_accessible.h"
#include "window/messages/field_limit.h"
#include "window/messages/run_action.h"
#include "window/messages/spoken_note.h"
#include "window/word_prompt/strength_hint.h"

#include "strength/common_words.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace sealwright {

WordPrompt::WordPrompt(const QString& title, const QString& label, Dialogs& dialogs,
                       QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), field_(new fields::LineField(max_field_length)),
      hint_(new SpokenNote) {
    setObjectName(QStringLiteral("word_prompt"));
    setWindowTitle(title);

    auto* text = new QLabel(label);
    text->setObjectName(QStringLiteral("word_label"));
    text->setTextFormat(Qt::PlainText);
    text->setBuddy(field_);

    field_->setObjectName(QStringLiteral("word_field"));
    field_->setMasked(true);
    field_->setAccessibleName(label);

    hint_->setObjectName(QStringLiteral("word_strength"));
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    // The hint takes the width the other items give the prompt, whatever its text.
    hint_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("word_buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(field_);
    layout->addWidget(hint_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // As wide as an input dialog's prompt.
    field_->setMinimumWidth(QFontMetrics(field_->font()).averageCharWidth() * 40);
    // Room for the longest hint from the start, so that the prompt keeps its size while the word
    // is typed. The room is measured with the hint's font alone: the hint itself is given no text
    // it doesn't mean, since a screen reader may keep any text it was told and read it later.
    const QMargins margins = layout->contentsMargins();
    const int hint_width = layout->sizeHint().width() - margins.left() - margins.right();
    const QFontMetrics hint_metrics(hint_->font());
    int hint_height = 0;
    for (const QString& hint : every_strength_hint()) {
        hint_height = std::max(
            hint_height, hint_metrics
                             .boundingRect(QRect(0, 0, hint_width, 1 << 20),
                                           Qt::TextWordWrap | Qt::AlignLeading | Qt::AlignTop, hint)
                             .height());
    }
    hint_->setFixedHeight(hint_height);
    // No hint while there is no word: the hint appears with the first character, which has it
    // read out, and keeps its room while hidden.
    QSizePolicy keeps_room = hint_->sizePolicy();
    keeps_room.setRetainSizeWhenHidden(true);
    hint_->setSizePolicy(keeps_room);
    hint_->hide();

    // Whenever the focus comes back to the field, screen readers are told its description anew
    // before they hear of the focus, so that they read the hint as it is now.
    field_->installEventFilter(this);
    connect(field_, &fields::LineField::textChanged, this, &WordPrompt::show_hint);
    // The common words are read and checked as the prompt opens (once in the process), so that
    // no key press waits for them.
    static_cast<void>(common_words_of_this_process());
    connect(field_, &fields::LineField::tooLong, this, [this](qsizetype would_hold) {
        run_action(dialogs_, [this, would_hold] { show_too_long_input(dialogs_, would_hold); });
    });
    field_->setFocus();
}

WordPrompt::~WordPrompt() = default;

QString WordPrompt::take_word() {
    return field_->takeText();
}

bool WordPrompt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::FocusIn) {
        fields::tell_description_changed(*field_);
    }
    return QDialog::eventFilter(watched, event);
}

void WordPrompt::show_hint(const QString& word) {
    const QString hint = strength_hint(word);
    // The whole hint is the field's description, which a screen reader reads with the field; it
    // changes without a word to the screen reader, which would otherwise speak every change of
    // the time to guess. The hint itself is read out once each time the rating (its first line)
    // changes, not at every key.
    fields::set_quiet_description(*field_, hint);
    if (hint.isEmpty()) {
        hint_->hide();
        hint_->clear();
        return;
    }
    const auto rating = [](const QString& text) {
        return text.section(QLatin1Char('\n'), 0, 0);
    };
    if (rating(hint) != rating(hint_->text())) {
        hint_->say(hint);
    } else if (hint != hint_->text()) {
        hint_->setText(hint);
    }
}

} // namespace sealwright
