#include "window/word_prompt/word_prompt.h"

#include "fields/line_field.h"
#include "window/messages/field_limit.h"
#include "window/messages/run_action.h"
#include "window/messages/spoken_note.h"
#include "window/word_prompt/strength_hint.h"

#include "strength/common_words.h"

#include <QDialogButtonBox>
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
    // is typed.
    const QMargins margins = layout->contentsMargins();
    const int hint_width = layout->sizeHint().width() - margins.left() - margins.right();
    int hint_height = 0;
    for (const QString& hint : every_strength_hint()) {
        hint_->setText(hint);
        hint_height = std::max(hint_height, hint_->heightForWidth(hint_width));
    }
    hint_->clear();
    hint_->setFixedHeight(hint_height);

    connect(field_, &fields::LineField::textChanged, this, &WordPrompt::show_hint);
    // The common words are read and checked on a thread of their own while the prompt opens;
    // until they are ready the hint stays empty rather than rate a common word without them,
    // and it shows the word's rating as soon as they are.
    start_loading_common_words();
    when_common_words_ready(this, [this] { show_hint(field_->text()); });
    connect(field_, &fields::LineField::tooLong, this, [this](qsizetype would_hold) {
        run_action(dialogs_, [this, would_hold] { show_too_long_input(dialogs_, would_hold); });
    });
    field_->setFocus();
}

WordPrompt::~WordPrompt() = default;

QString WordPrompt::take_word() {
    return field_->takeText();
}

void WordPrompt::show_hint(const QString& word) {
    // No rating until the common words are ready: none that would take a common word for a
    // strong one, and no work on a key press meanwhile.
    const QString hint = common_words_ready() ? strength_hint(word) : QString();
    if (hint == hint_->text()) {
        return;
    }
    // The hint is the field's description, which a screen reader reads with the field. It is
    // read out once when the rating (its first line) changes, not at every key.
    const auto rating = [](const QString& text) {
        return text.section(QLatin1Char('\n'), 0, 0);
    };
    const bool rating_changed = rating(hint) != rating(hint_->text());
    field_->setAccessibleDescription(hint);
    if (rating_changed && !hint.isEmpty()) {
        hint_->say(hint);
    } else {
        hint_->setText(hint);
    }
}

} // namespace sealwright
