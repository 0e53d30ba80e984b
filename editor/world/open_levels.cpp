#include "open_levels.h"

#include "outside_change_guard.h"

#include <algorithm>

namespace mapsmith {

OpenLevels::OpenLevels(QObject* parent) : QObject(parent)
{
    levels_.push_back(std::make_unique<LevelDocument>());
    adopt(*levels_.back());
    // A level edited while not shown (a world's Replace, a restored copy)
    // is watched from then on.
    connect(&events_, &LevelEvents::modifiedChanged, this, [this](LevelDocument& document, bool modified) {
        if (modified)
            guard(document);
    });
}

OpenLevels::~OpenLevels()
{
    // The guards follow their documents: they go first.
    guards_.clear();
}

void OpenLevels::adopt(LevelDocument& document)
{
    document.setEvents(&events_);
    // Coming back with unsaved edits (an undone world edit), it is watched at once.
    if (document.isModified())
        guard(document);
}

void OpenLevels::release(LevelDocument& document)
{
    // A level out of the window is not watched: it is read again when it comes back.
    guards_.erase(&document);
    document.setEvents(nullptr);
}

std::size_t OpenLevels::indexOf(const LevelDocument& document) const
{
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        if (levels_[i].get() == &document)
            return i;
    }
    return levels_.size();
}

std::vector<LevelDocument*> OpenLevels::documents() const
{
    std::vector<LevelDocument*> all;
    all.reserve(levels_.size());
    for (const std::unique_ptr<LevelDocument>& level : levels_)
        all.push_back(level.get());
    return all;
}

std::vector<LevelDocument*> OpenLevels::modified() const
{
    std::vector<LevelDocument*> unsaved;
    for (const std::unique_ptr<LevelDocument>& level : levels_) {
        if (level->isModified())
            unsaved.push_back(level.get());
    }
    return unsaved;
}

void OpenLevels::watchFiles(OutsideChangeUi& ui)
{
    outsideChangeUi_ = &ui;
    for (LevelDocument* document : modified())
        guard(*document);
    if (OutsideChangeGuard* shown = guard(current()))
        shown->setShown(true);
}

OutsideChangeGuard* OpenLevels::guard(LevelDocument& document)
{
    if (!outsideChangeUi_ || document.events() != &events_)
        return nullptr;
    std::unique_ptr<OutsideChangeGuard>& guard = guards_[&document];
    // Made hidden: shown, it looks at the file at once (setCurrent).
    if (!guard)
        guard = std::make_unique<OutsideChangeGuard>(document, *outsideChangeUi_, &watcher_, false);
    return guard.get();
}

LevelSaver OpenLevels::saver()
{
    return LevelSaver([this](LevelDocument& document) { return guard(document); });
}

LevelDocument& OpenLevels::insert(std::size_t index)
{
    return insert(index, std::make_unique<LevelDocument>());
}

LevelDocument& OpenLevels::insert(std::size_t index, std::unique_ptr<LevelDocument> made)
{
    index = std::min(index, levels_.size());
    LevelDocument& document = *made;
    levels_.insert(levels_.begin() + static_cast<std::ptrdiff_t>(index), std::move(made));
    if (index <= current_ && levels_.size() > 1)
        ++current_;
    adopt(document);
    emit documentAdded(document);
    emit listChanged();
    return document;
}

bool OpenLevels::remove(std::size_t index)
{
    if (index >= levels_.size() || levels_.size() == 1)
        return false;
    take(index);
    return true;
}

std::unique_ptr<LevelDocument> OpenLevels::take(std::size_t index)
{
    if (index >= levels_.size())
        return nullptr;
    if (levels_.size() == 1)
        insert(1);
    if (index == current_)
        setCurrent(index + 1 < levels_.size() ? index + 1 : index - 1);
    emit documentRemoved(*levels_[index]);
    // The current document keeps being current; only its place moves.
    std::unique_ptr<LevelDocument> gone = std::move(levels_[index]);
    release(*gone);
    levels_.erase(levels_.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < current_)
        --current_;
    emit listChanged();
    return gone;
}

bool OpenLevels::move(std::size_t from, std::size_t to)
{
    if (from >= levels_.size() || to >= levels_.size())
        return false;
    if (from == to)
        return true;
    LevelDocument* const edited = levels_[current_].get();
    std::unique_ptr<LevelDocument> moving = std::move(levels_[from]);
    levels_.erase(levels_.begin() + static_cast<std::ptrdiff_t>(from));
    levels_.insert(levels_.begin() + static_cast<std::ptrdiff_t>(to), std::move(moving));
    current_ = indexOf(*edited);
    emit listChanged();
    return true;
}

void OpenLevels::setCurrent(std::size_t index)
{
    if (index >= levels_.size() || index == current_)
        return;
    LevelDocument& hidden = *levels_[current_];
    if (const auto leaving = guards_.find(&hidden); leaving != guards_.end())
        leaving->second->setShown(false);
    current_ = index;
    LevelDocument& shown = *levels_[current_];
    emit currentChanged(shown);
    // Shown, its file is compared with what was read: a change made while
    // it was not watched is noticed now, in the level the window shows.
    if (OutsideChangeGuard* watching = guard(shown))
        watching->setShown(true);
    // Once everyone follows the shown level, the hidden one gives back its
    // grid, unless edits or a history hold it, and its guard, unless it has
    // unsaved edits (the document keeps what the guard knew of the file):
    // paging through a large world keeps one grid and one guard.
    hidden.sleep();
    if (!hidden.isModified())
        guards_.erase(&hidden);
}

void OpenLevels::append(std::vector<std::unique_ptr<LevelDocument>> documents)
{
    if (documents.empty())
        return;
    levels_.reserve(levels_.size() + documents.size());
    for (std::unique_ptr<LevelDocument>& document : documents) {
        levels_.push_back(std::move(document));
        LevelDocument& added = *levels_.back();
        adopt(added);
        emit documentAdded(added);
    }
    emit listChanged();
}

std::vector<std::unique_ptr<LevelDocument>> OpenLevels::takeAllBut(const std::unordered_set<const LevelDocument*>& keep)
{
    std::vector<std::unique_ptr<LevelDocument>> gone;
    if (keep.count(&current()) == 0) {
        // Its neighbour, as when one level goes: the next kept one, else the one before.
        const auto kept = [&](std::size_t i) { return keep.count(levels_[i].get()) != 0; };
        std::size_t next = current_ + 1;
        while (next < levels_.size() && !kept(next))
            ++next;
        if (next == levels_.size()) {
            next = current_;
            while (next > 0 && !kept(next - 1))
                --next;
            if (next == 0) {
                insert(levels_.size());
                next = levels_.size();
            }
            --next;
        }
        setCurrent(next);
    }
    LevelDocument* const shown = &current();
    std::vector<std::unique_ptr<LevelDocument>> staying;
    staying.reserve(levels_.size());
    for (std::unique_ptr<LevelDocument>& level : levels_) {
        if (level.get() == shown || keep.count(level.get()) != 0) {
            staying.push_back(std::move(level));
            continue;
        }
        emit documentRemoved(*level);
        release(*level);
        gone.push_back(std::move(level));
    }
    levels_ = std::move(staying);
    current_ = indexOf(*shown);
    if (!gone.empty())
        emit listChanged();
    return gone;
}

void OpenLevels::arrange(const std::vector<const LevelDocument*>& order)
{
    std::unordered_map<const LevelDocument*, std::size_t> wanted;
    wanted.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        wanted.emplace(order[i], i);
    const auto named = [&wanted](const std::unique_ptr<LevelDocument>& level) {
        return wanted.count(level.get()) != 0;
    };
    if (wanted.size() != levels_.size() || !std::all_of(levels_.begin(), levels_.end(), named))
        return;
    LevelDocument* const shown = &current();
    std::vector<std::unique_ptr<LevelDocument>> arranged(levels_.size());
    for (std::unique_ptr<LevelDocument>& level : levels_)
        arranged[wanted.at(level.get())] = std::move(level);
    levels_ = std::move(arranged);
    current_ = indexOf(*shown);
    emit listChanged();
}

void OpenLevels::closeAllButNew()
{
    insert(levels_.size());
    setCurrent(levels_.size() - 1);
    while (levels_.size() > 1)
        remove(0);
}

}  // namespace mapsmith
