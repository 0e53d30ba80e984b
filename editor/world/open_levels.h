#pragma once

#include "level_document.h"

#include <QObject>

#include <cstddef>
#include <memory>
#include <vector>

namespace mapsmith {

// The levels open in one window, in order, each its own LevelDocument (its
// cells, name, history, modified mark and file), and which of them the
// window edits. There is always at least one: without a world, exactly the
// one level of one-level editing. No widgets: the window follows
// currentChanged, and whoever keeps something per document (a recovery
// copy, a file watch) follows documentAdded and documentRemoved.
class OpenLevels : public QObject {
    Q_OBJECT

public:
    explicit OpenLevels(QObject* parent = nullptr);
    ~OpenLevels() override;

    std::size_t count() const { return documents_.size(); }
    LevelDocument& at(std::size_t index) const { return *documents_.at(index); }
    LevelDocument& current() const { return *documents_[current_]; }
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
    // Makes the document at `index` the edited one; announced when it changes.
    void setCurrent(std::size_t index);
    // Closes every document but a fresh untitled one, which becomes current.
    void closeAllButNew();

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
    std::vector<std::unique_ptr<LevelDocument>> documents_;
    std::size_t current_ = 0;
};

}  // namespace mapsmith
