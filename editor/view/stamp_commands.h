#pragma once

#include "stamp_library.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>

class QAction;

namespace mapsmith {

class MainWindow;
class StampQuestions;
class StampsPanel;

// The stamps folder: "stamps" in the program's data folder.
QString stampsFolder();

// The window's stamp commands: Edit > Save as Stamp... keeps the selected
// block (as Copy takes it) in the library under a name asked for; View >
// Stamps shows the Stamps panel and gives it the keyboard. A stamp taken
// from the panel floats over the shown level as Paste's block does.
class StampCommands : public QObject {
    Q_OBJECT

public:
    // Adds the commands to the window's Edit and View menus. The panel is
    // made when first shown.
    StampCommands(MainWindow& window, QString folder);
    ~StampCommands() override;

    // Tests answer from a script.
    void setQuestions(std::unique_ptr<StampQuestions> questions);

    const StampLibrary& library() const { return library_; }
    QAction* mnuEditSaveAsStamp() const { return saveAsStamp_; }
    QAction* mnuViewStamps() const { return showPanel_; }
    // Enter on the map: places a floating stamp where it floats.
    QAction* placeStampAction() const { return placeStamp_; }
    // Nothing until first shown.
    StampsPanel* panel() const { return panel_; }

    void saveAsStamp();
    // Shows the panel with the keyboard in its list; hides it when it has
    // the keyboard already.
    void togglePanel();
    void take(const std::string& name);
    void rename(const std::string& name);
    void remove(const std::string& name);
    void openFolder();

private:
    // Asks for a name until it is one a stamp may take, or the user cancels.
    std::optional<std::string> askStampName(const QString& title, const QString& label, const QString& initial);
    StampsPanel& ensurePanel();
    void notice(const QString& text) const;

    MainWindow& window_;
    StampLibrary library_;
    std::unique_ptr<StampQuestions> questions_;
    QAction* saveAsStamp_ = nullptr;
    QAction* showPanel_ = nullptr;
    QAction* placeStamp_ = nullptr;
    StampsPanel* panel_ = nullptr;
};

}  // namespace mapsmith
