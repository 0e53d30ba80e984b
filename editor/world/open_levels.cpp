#include "open_levels.h"

namespace mapsmith {

OpenLevels::OpenLevels(QObject* parent) : QObject(parent)
{
    documents_.push_back(std::make_unique<LevelDocument>());
}

OpenLevels::~OpenLevels() = default;

std::size_t OpenLevels::indexOf(const LevelDocument& document) const
{
    for (std::size_t i = 0; i < documents_.size(); ++i) {
        if (documents_[i].get() == &document)
            return i;
    }
    return documents_.size();
}

std::vector<LevelDocument*> OpenLevels::documents() const
{
    std::vector<LevelDocument*> all;
    for (const auto& document : documents_)
        all.push_back(document.get());
    return all;
}

std::vector<LevelDocument*> OpenLevels::modified() const
{
    std::vector<LevelDocument*> unsaved;
    for (const auto& document : documents_) {
        if (document->isModified())
            unsaved.push_back(document.get());
    }
    return unsaved;
}

LevelDocument& OpenLevels::insert(std::size_t index)
{
    return insert(index, std::make_unique<LevelDocument>());
}

LevelDocument& OpenLevels::insert(std::size_t index, std::unique_ptr<LevelDocument> made)
{
    index = std::min(index, documents_.size());
    LevelDocument& document = *made;
    documents_.insert(documents_.begin() + static_cast<std::ptrdiff_t>(index), std::move(made));
    if (index <= current_ && documents_.size() > 1)
        ++current_;
    emit documentAdded(document);
    emit listChanged();
    return document;
}

bool OpenLevels::remove(std::size_t index)
{
    if (index >= documents_.size() || documents_.size() == 1)
        return false;
    take(index);
    return true;
}

std::unique_ptr<LevelDocument> OpenLevels::take(std::size_t index)
{
    if (index >= documents_.size())
        return nullptr;
    if (documents_.size() == 1)
        insert(1);
    if (index == current_)
        setCurrent(index + 1 < documents_.size() ? index + 1 : index - 1);
    emit documentRemoved(*documents_[index]);
    // The current document keeps being current; only its place moves.
    std::unique_ptr<LevelDocument> gone = std::move(documents_[index]);
    documents_.erase(documents_.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < current_)
        --current_;
    emit listChanged();
    return gone;
}

bool OpenLevels::move(std::size_t from, std::size_t to)
{
    if (from >= documents_.size() || to >= documents_.size())
        return false;
    if (from == to)
        return true;
    LevelDocument* const edited = documents_[current_].get();
    std::unique_ptr<LevelDocument> moving = std::move(documents_[from]);
    documents_.erase(documents_.begin() + static_cast<std::ptrdiff_t>(from));
    documents_.insert(documents_.begin() + static_cast<std::ptrdiff_t>(to), std::move(moving));
    current_ = indexOf(*edited);
    emit listChanged();
    return true;
}

void OpenLevels::setCurrent(std::size_t index)
{
    if (index >= documents_.size() || index == current_)
        return;
    current_ = index;
    emit currentChanged(*documents_[current_]);
}

void OpenLevels::closeAllButNew()
{
    LevelDocument& fresh = insert(documents_.size());
    setCurrent(documents_.size() - 1);
    while (documents_.size() > 1)
        remove(0);
    (void)fresh;
}

}  // namespace mapsmith
