#include "window/word_prompt.h"

#include "fields/line_field.h"
#include "window/action_guard.h"
#include "window/field_limit.h"
#include "window/word_strength.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace sealwright {

WordPrompt::WordPrompt(const QString& title, const QString& label, QWidget* parent,
                       Dialogs* messages)
    : QDialog(parent), own_messages_(this),
      messages_(messages != nullptr ? messages : &own_messages_),
      field_(new fields::LineField(max_field_length)), hint_(new QLabel) {
    setObjectName(QStringLiteral("word_prompt"));
    setWindowTitle(title);

    auto* text = new QLabel(label);
    text->setObjectName(QStringLiteral("word_label"));
    text->setTextFormat(Qt::PlainText);
    text->setBuddy(field_);

    field_->setObjectName(QStringLiteral("word_field"));
    field_->setMasked(true);
    field_->setAccessibleName(label);

    // Two lines are kept for the hint from the start, so that the prompt doesn't change its
    // size as the first letter is typed.
    hint_->setObjectName(QStringLiteral("word_strength"));
    hint_->setTextFormat(Qt::PlainText);
    hint_->setWordWrap(true);
    hint_->setMinimumHeight(2 * QFontMetrics(hint_->font()).lineSpacing());
    hint_->setAlignment(Qt::AlignLeading | Qt::AlignTop);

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

    connect(field_, &fields::LineField::textChanged, this, &WordPrompt::show_hint);
    connect(field_, &fields::LineField::tooLong, this, [this](qsizetype would_hold) {
        run_action(*messages_, [this, would_hold] { show_too_long_input(*messages_, would_hold); });
    });
    field_->setFocus();
}

WordPrompt::~WordPrompt() = default;

QString WordPrompt::take_word() {
    return field_->takeText();
}

void WordPrompt::show_hint(const QString& word) {
    const QString hint = strength_hint(word);
    hint_->setText(hint);
    // Screen readers read it with the field.
    field_->setAccessibleDescription(hint);
}

} // namespace sealwright
