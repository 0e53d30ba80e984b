#pragma once

#include "level_document.h"

namespace mapsmith {

// Groups every edit made while it lives into one undo step named `name`
// ("Link", "Reset", ...): what a tool does for one user gesture that runs
// within one event. Gestures that span events (a Brush stroke) call
// LevelDocument::beginStep and endStep themselves.
class EditStep {
public:
    EditStep(LevelDocument& document, const QString& name) : document_(document) { document_.beginStep(name); }
    ~EditStep() { document_.endStep(); }
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

private:
    LevelDocument& document_;
};

}  // namespace mapsmith
