#pragma once

#include "outside_change_ui.h"

#include <QStringList>

namespace mapsmith::test {

// Answers the questions about other programs' changes from its fields, and
// logs each question and notice: "reload? PATH", "replace? PATH",
// "not a level? PATH", "notice: TEXT".
class ScriptedOutsideChanges : public OutsideChangeUi {
public:
    bool reload = false;
    bool replace = false;
    bool replaceNotLevel = false;
    QStringList log;

    bool askReloadChanged(const QString& fileName) override { return logged("reload? ", fileName, reload); }
    bool askReplaceChanged(const QString& fileName, Replacement) override
    {
        return logged("replace? ", fileName, replace);
    }
    bool askReplaceNotLevel(const QString& fileName) override
    {
        return logged("not a level? ", fileName, replaceNotLevel);
    }
    void showNotice(const QString& text) override { log << QStringLiteral("notice: ") + text; }

private:
    bool logged(const char* question, const QString& fileName, bool answer)
    {
        log << QLatin1String(question) + fileName;
        return answer;
    }
};

}  // namespace mapsmith::test
