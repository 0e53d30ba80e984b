#pragma once

#include <QValidator>

namespace mapsmith {

// The level file stores the name one Windows-1252 byte per character, so the
// name box refuses any edit that would bring in a character the code page
// lacks (a typed or pasted emoji, most non-Latin scripts).
class Windows1252Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

}  // namespace mapsmith
