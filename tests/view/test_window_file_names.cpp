// The window opens a file whose name is not valid UTF-8 from every way in:
// the command line, the Open dialog, Open Recent and a drop; and a file that
// loads but may not be a level says so in the status line.
#include "level_file.h"
#include "main_window.h"
#include "recent_files_menu.h"
#include "scripted_dialogs.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <dirent.h>
#include <unistd.h>

using namespace mapsmith;

namespace {

// The names in `folder` as bytes: Qt lists them as text, and skips what it cannot spell.
QList<QByteArray> nativeEntries(const QString& folder)
{
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        }
        ::closedir(dir);
    }
    return names;
}

}  // namespace

class TestWindowFileNames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(settingsHome_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsHome_.path()));
    }

    void init()
    {
        QSettings(QStringLiteral("Gridwright"), QStringLiteral("mapsmith")).clear();
        // "café.lvl" as Latin-1 writes it: byte 0xE9 alone is no UTF-8.
        native_ = QFile::encodeName(dir_.path()) + "/caf\xe9.lvl";
        QVERIFY(writeLevelFile(FilePath::fromNative(native_), QStringLiteral("Accent"), Map{}).ok());
        window_ = makeScriptedWindow(dialogs_);
    }

    void cleanup()
    {
        window_.reset();
        // Qt cannot remove what it cannot name.
        ::unlink(native_.constData());
    }

    void eachWayInOpensTheFile_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("command line") << "command line";
        QTest::newRow("Open dialog") << "dialog";
        QTest::newRow("Open Recent") << "recent";
        QTest::newRow("drop") << "drop";
    }
    void eachWayInOpensTheFile()
    {
        QFETCH(QString, way);
        if (way == QLatin1String("command line")) {
            window_->commands().openFromCommandLine(QByteArray('"' + native_ + '"'));
        } else if (way == QLatin1String("dialog")) {
            // The dialog lists the folder through Qt, which shows the byte as a replacement character.
            dialogs_->script << QFile::decodeName(native_);
            window_->mnuFileLoad()->trigger();
        } else if (way == QLatin1String("recent")) {
            window_->commands().openFromCommandLine(QByteArray('"' + native_ + '"'));
            window_->mnuFileClear()->trigger();
            QCOMPARE(window_->document().levelName(), QStringLiteral("Untitled"));
            window_->mnuFileRecent()->refresh();
            QCOMPARE(window_->mnuFileRecent()->fileActions().size(), 1);
            window_->mnuFileRecent()->fileActions().constFirst()->trigger();
        } else {
            QMimeData data;
            data.setUrls({QUrl::fromEncoded("file://" + native_.toPercentEncoding("/"))});
            const QPoint where(200, 100);
            QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window_.get(), &enter);
            QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window_.get(), &drop);
            QVERIFY(drop.isAccepted());
            QCoreApplication::processEvents();
        }
        QCOMPARE(dialogs_->log.filter(QStringLiteral("error")), QStringList());
        QCOMPARE(window_->document().levelName(), QStringLiteral("Accent"));
        QCOMPARE(window_->document().filePath().native(), native_);

        // Ctrl+S writes that very file, and no other.
        window_->document().setLevelName(QStringLiteral("Saved"));
        window_->mnuFileSave()->trigger();
        QCOMPARE(readLevelFile(FilePath::fromNative(native_), Map{})->name, QStringLiteral("Saved"));
        QCOMPARE(nativeEntries(dir_.path()), QList<QByteArray>{"caf\xe9.lvl"});
    }

    void aFileThatMayNotBeALevelSaysSoInAWarning()
    {
        const QString path = dir_.filePath(QStringLiteral("picture.lvl"));
        QVERIFY(writeLevelFile(path, QStringLiteral("Long"), Map{}).ok());
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write(QByteArray(8, 'x'));
        file.close();
        window_->viewMenu();  // the status line is the view menu's
        window_->commands().openFile(path);
        QCOMPARE(window_->document().levelName(), QStringLiteral("Long"));
        // A box, read whole however long the path: the status line would cut it off.
        const QStringList warnings = dialogs_->log.filter(QStringLiteral("warning: "));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].startsWith(QStringLiteral("warning: ") + path + QStringLiteral(" may not be a level file: it is 580 bytes long")),
                 qPrintable(warnings[0]));
        QVERIFY(QFile::remove(path));
    }

private:
    QTemporaryDir settingsHome_;
    QTemporaryDir dir_;
    QByteArray native_;
    std::unique_ptr<MainWindow> window_;
    ScriptedDialogs* dialogs_ = nullptr;
};

QTEST_MAIN(TestWindowFileNames)
#include "test_window_file_names.moc"
