#pragma once

#include "cell_block.h"
#include "result.h"
#include "stamp_entry.h"

#include <string>
#include <string_view>
#include <vector>

namespace mapsmith {

// The stamps of a folder: one file "NAME.json" each, in the clipboard's
// text form (block_json.h), so that people share them, keep them under
// version control and read them with scripts. Each call reads or writes the
// folder afresh; nothing is cached, since other programs change it too.
// A folder that does not exist yet holds no stamps; saving makes it.
class StampLibrary {
public:
    explicit StampLibrary(std::string folder) : folder_(std::move(folder)) {}

    const std::string& folder() const { return folder_; }
    // The path of the stamp file named `name`.
    std::string pathOf(std::string_view name) const;

    // Every "*.json" file of the folder, sorted by name (letters compared
    // without case, ties by bytes). Hidden files (a save's temporary among
    // them) are skipped; a file that cannot be read, or whose name is no
    // stamp name, is listed with the reason and never stops the rest. A
    // folder that is not there holds nothing; one that cannot be read fails.
    gridwright::Result<std::vector<StampEntry>> list() const;
    // The block of one stamp file.
    gridwright::Result<CellBlock> read(std::string_view name) const;
    bool contains(std::string_view name) const;

    enum class Existing { Keep, Replace };
    // Writes `block` as the stamp `name`, whole or not at all. With
    // Existing::Keep a stamp of that name is refused and left as it was.
    gridwright::Status<> save(std::string_view name, const CellBlock& block, Existing existing) const;
    // Gives the stamp `from` the name `to`; refuses a name in use.
    gridwright::Status<> rename(std::string_view from, std::string_view to) const;
    gridwright::Status<> remove(std::string_view name) const;

private:
    std::string folder_;
};

}  // namespace mapsmith
