#pragma once

#include <QString>

#include <optional>

namespace mapsmith {

// What the stamp commands ask the user and show, behind an interface so
// that tests answer from a script.
class StampQuestions {
public:
    virtual ~StampQuestions() = default;

    // A name typed into a box titled `title`; nothing when cancelled.
    virtual std::optional<QString> askName(const QString& title, const QString& label, const QString& initial) = 0;
    // A yes-or-no question (replacing or removing a stamp); No is the default.
    virtual bool confirm(const QString& text) = 0;
    // Why a command could not be done.
    virtual void showRefusal(const QString& text) = 0;
    // The stamps folder in the desktop's file manager.
    virtual void openFolder(const QString& path) = 0;
};

}  // namespace mapsmith
