#include "open_levels.h"

#include "outside_change_guard.h"

#include <algorithm>
#include <unordered_map>

namespace mapsmith {

OpenLevels::OpenLevels(QObject* parent) : QObject(parent)
{
    levels_.push_back({std::make_unique<LevelDocument>(), nullptr});
}

OpenLevels::~OpenLevels() = default;

std::size_t OpenLevels::indexOf(const LevelDocument& document) const
{
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        if (levels_[i].document.get() == &document)
            return i;
    }
    return levels_.size();
}

std::vector<LevelDocument*> OpenLevels::documents() const
{
    std::vector<LevelDocument*> all;
    all.reserve(levels_.size());
    for (const OpenLevel& level : levels_)
        all.push_back(level.document.get());
    return all;
}

std::vector<LevelDocument*> OpenLevels::modified() const
{
    std::vector<LevelDocument*> unsaved;
    for (const OpenLevel& level : levels_) {
        if (level.document->isModified())
            unsaved.push_back(level.document.get());
    }
    return unsaved;
}

void OpenLevels::watchFiles(OutsideChangeUi& ui)
{
    outsideChangeUi_ = &ui;
    for (OpenLevel& level : levels_)
        guardFile(level);
}

void OpenLevels::guardFile(OpenLevel& level)
{
    if (!outsideChangeUi_ || level.guard)
        return;
    level.guard = std::make_unique<OutsideChangeGuard>(*level.document, *outsideChangeUi_, &watcher_,
                                                       level.document.get() == &current());
}

OutsideChangeGuard* OpenLevels::guard(const LevelDocument& document) const
{
    const std::size_t index = indexOf(document);
    return index < levels_.size() ? levels_[index].guard.get() : nullptr;
}

LevelSaver OpenLevels::saver() const
{
    return LevelSaver([this](const LevelDocument& document) { return guard(document); });
}

LevelDocument& OpenLevels::insert(std::size_t index)
{
    return insert(index, std::make_unique<LevelDocument>());
}

LevelDocument& OpenLevels::insert(std::size_t index, std::unique_ptr<LevelDocument> made)
{
    index = std::min(index, levels_.size());
    LevelDocument& document = *made;
    const auto at = levels_.insert(levels_.begin() + static_cast<std::ptrdiff_t>(index), {std::move(made), nullptr});
    if (index <= current_ && levels_.size() > 1)
        ++current_;
    guardFile(*at);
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
    emit documentRemoved(*levels_[index].document);
    // The current document keeps being current; only its place moves. A
    // level out of the window is not watched: it is read again when it comes back.
    std::unique_ptr<LevelDocument> gone = std::move(levels_[index].document);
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
    LevelDocument* const edited = levels_[current_].document.get();
    OpenLevel moving = std::move(levels_[from]);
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
    if (OutsideChangeGuard* leaving = levels_[current_].guard.get())
        leaving->setShown(false);
    current_ = index;
    LevelDocument& shown = *levels_[current_].document;
    emit currentChanged(shown);
    // Shown, its file is compared with what was read: a change made while
    // it was not watched is noticed now, in the level the window shows.
    if (OutsideChangeGuard* watching = guard(shown))
        watching->setShown(true);
}

void OpenLevels::append(std::vector<std::unique_ptr<LevelDocument>> documents)
{
    if (documents.empty())
        return;
    levels_.reserve(levels_.size() + documents.size());
    for (std::unique_ptr<LevelDocument>& document : documents) {
        levels_.push_back({std::move(document), nullptr});
        guardFile(levels_.back());
        emit documentAdded(*levels_.back().document);
    }
    emit listChanged();
}

std::vector<std::unique_ptr<LevelDocument>> OpenLevels::takeAllBut(const std::unordered_set<const LevelDocument*>& keep)
{
    std::vector<std::unique_ptr<LevelDocument>> gone;
    if (keep.count(&current()) == 0) {
        // Its neighbour, as when one level goes: the next kept one, else the one before.
        const auto kept = [&](std::size_t i) { return keep.count(levels_[i].document.get()) != 0; };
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
    std::vector<OpenLevel> staying;
    staying.reserve(levels_.size());
    for (OpenLevel& level : levels_) {
        if (level.document.get() == shown || keep.count(level.document.get()) != 0) {
            staying.push_back(std::move(level));
            continue;
        }
        emit documentRemoved(*level.document);
        gone.push_back(std::move(level.document));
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
    const auto named = [&wanted](const OpenLevel& level) { return wanted.count(level.document.get()) != 0; };
    if (wanted.size() != levels_.size() || !std::all_of(levels_.begin(), levels_.end(), named))
        return;
    LevelDocument* const shown = &current();
    std::vector<OpenLevel> arranged(levels_.size());
    for (OpenLevel& level : levels_)
        arranged[wanted.at(level.document.get())] = std::move(level);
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
