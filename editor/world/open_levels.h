#pragma once

#include "level_document.h"
#include "level_events.h"
#include "level_saver.h"
#include "shared_watcher.h"

#include <QObject>

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace mapsmith {

class OutsideChangeGuard;
class OutsideChangeUi;

// The levels open in one window, in order, and which of them the window
// edits. Each open level owns its LevelDocument (its cells, name, history,
// modified mark and file) and, once watchFiles() was called, while the
// level is shown or has unsaved edits (and for a save), the guard on its
// file (other programs' changes, the questions before a save). There is always at least one
// level: without a world, exactly the one level of one-level editing. No
// widgets: the window follows currentChanged, and whoever keeps something
// else per document (a recovery copy, the tools) follows documentAdded and
// documentRemoved, and every open level's changes through events().
class OpenLevels : public QObject {
    Q_OBJECT

public:
    explicit OpenLevels(QObject* parent = nullptr);
    ~OpenLevels() override;

    std::size_t count() const { return levels_.size(); }
    LevelDocument& at(std::size_t index) const { return *levels_.at(index); }
    LevelDocument& current() const { return *levels_[current_]; }
    std::size_t currentIndex() const { return current_; }
    // Where `document` stands, or count() when it is not one of these.
    std::size_t indexOf(const LevelDocument& document) const;
    // Every open document, in order.
    std::vector<LevelDocument*> documents() const;
    // The documents with unsaved changes, in order.
    std::vector<LevelDocument*> modified() const;

    // A new untitled document at `index` (at most count()). The current
    // one stays current.
    LevelDocument& insert(std::size_t index);
    // Puts `document` (one taken before) at `index`; the current one stays current.
    LevelDocument& insert(std::size_t index, std::unique_ptr<LevelDocument> document);
    // Takes the document at `index` out, for its owner to keep (an undo may
    // bring it back). When it is the last, a fresh untitled one takes its place.
    std::unique_ptr<LevelDocument> take(std::size_t index);
    // Closes the document at `index`; the last one is never closed (false).
    // When it was the current one, its neighbour becomes current first.
    bool remove(std::size_t index);
    // Takes the document at `from` out and puts it back at `to`; the current
    // document stays current wherever it goes.
    bool move(std::size_t from, std::size_t to);
    // From now on the files of the open levels are guarded, their questions
    // asked through `ui`: each level's while it is shown or has unsaved
    // edits, and for a save. Meanwhile a level keeps what the editor last
    // read or wrote of its file, and its guard starts from that when made.
    void watchFiles(OutsideChangeUi& ui);
    // The guard on the file of an open level, made if it has none yet; none
    // before watchFiles() or for a document that is not open.
    OutsideChangeGuard* guard(LevelDocument& document);
    // How many levels have a guard: the one shown, those with unsaved edits,
    // and those saved while hidden.
    std::size_t guardedCount() const { return guards_.size(); }
    // The one road by which an open level is saved, with its guard.
    LevelSaver saver();
    // For the other files the window holds (a world's build file): the
    // questions' ui, none before watchFiles(), and the watcher to share.
    OutsideChangeUi* outsideChangeUi() const { return outsideChangeUi_; }
    SharedWatcher& sharedWatcher() { return watcher_; }
    // Tells what happens to any open level; a level out of the window tells nothing.
    const LevelEvents& events() const { return events_; }
    // The one watcher the guards share: what it watches is the budget of a
    // world's watches, the folders and the files of the levels shown or edited.
    const SharedWatcher& watcher() const { return watcher_; }

    // Makes the document at `index` the edited one; announced when it changes.
    void setCurrent(std::size_t index);
    // Closes every document but a fresh untitled one, which becomes current.
    void closeAllButNew();

    // --- Whole arrangements at once (a world opened, a world edit undone),
    // each announcing the list's change once: time in proportion to the
    // number of levels, however many there are.

    // Puts `documents` (taken before, or new) after the open ones, in order.
    void append(std::vector<std::unique_ptr<LevelDocument>> documents);
    // Takes out every document that `keep` does not hold, for their owner;
    // the current one, if it goes, gives way to its nearest kept neighbour
    // first (the next one, else the one before).
    // When none is kept, a fresh untitled one stays.
    std::vector<std::unique_ptr<LevelDocument>> takeAllBut(const std::unordered_set<const LevelDocument*>& keep);
    // Puts the documents in the order of `order`, which names each open one once.
    void arrange(const std::vector<const LevelDocument*>& order);

signals:
    // The window's tools, presenter, commands, caption, name box and Edit
    // menu follow this document from now on.
    void currentChanged(mapsmith::LevelDocument& document);
    void documentAdded(mapsmith::LevelDocument& document);
    // Right before the document goes.
    void documentRemoved(mapsmith::LevelDocument& document);
    // The order or the set of documents changed.
    void listChanged();

private:
    // A document comes into the window, or leaves it.
    void adopt(LevelDocument& document);
    void release(LevelDocument& document);

    // Before the levels: their guards' watches leave it as they go, and the
    // documents stop telling before it goes.
    SharedWatcher watcher_;
    LevelEvents events_;
    std::vector<std::unique_ptr<LevelDocument>> levels_;
    // Only the level shown and those edited (or saved while hidden) have
    // one: a world's others cost no watch and no object.
    std::unordered_map<const LevelDocument*, std::unique_ptr<OutsideChangeGuard>> guards_;
    OutsideChangeUi* outsideChangeUi_ = nullptr;
    std::size_t current_ = 0;
};

}  // namespace mapsmith
