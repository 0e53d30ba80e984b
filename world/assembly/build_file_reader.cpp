#include "build_file_reader.h"

#include "build_file_syntax.h"
#include "report_text.h"
#include "whole_number.h"

#include <string>
#include <string_view>

namespace stitchkit {

namespace {

using world::kLevelsMarker;
using world::lowerCasedKey;

Failure notANumber(std::string_view key, std::string_view value, long lineNumber)
{
    return {FailureKind::NotANumber, "The value of " + quoted(key) + " in line " + std::to_string(lineNumber) +
                                         " of the build file is not a whole number that fits in 32 bits: " +
                                         quoted(value) + "."};
}

// Stores one setting; a numeric key whose value is no number fails at once.
std::optional<Failure> applySetting(std::string_view key, std::string_view value, long lineNumber,
                                    BuildSettings& settings)
{
    const std::string lower = lowerCasedKey(key);
    if (lower == "name") {
        settings.name = value;
        settings.nameGiven = true;
    } else if (lower == "author") {
        settings.author = value;
    } else if (lower == "output") {
        settings.output = value;
        settings.outputGiven = true;
    } else if (lower == "nlevels" || lower == "diff" || lower == "difficulty") {
        const std::optional<std::int32_t> number = world::parseWholeNumber(value);
        if (!number) {
            return notANumber(key, value, lineNumber);
        }
        if (lower == "nlevels") {
            settings.nlevels = *number;
            settings.nlevelsGiven = true;
        } else {
            settings.difficulty = *number;
            settings.difficultyGiven = true;
        }
    }
    return std::nullopt;
}

}  // namespace

SettingsOutcome readBuildSettings(LineReader& buildFile, BuildSettings& settings)
{
    SettingsOutcome outcome;
    std::string line;
    long lineNumber = 0;
    while (buildFile.readLine(line)) {
        ++lineNumber;
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            const std::string_view text(line);
            outcome.failure = applySetting(text.substr(0, equals), text.substr(equals + 1), lineNumber, settings);
            if (outcome.failure) {
                return outcome;
            }
        } else if (line == kLevelsMarker) {
            outcome.reachedLevels = true;
            return outcome;
        }
    }
    if (!buildFile.error().empty()) {
        outcome.failure = buildFileNotRead(buildFile.path(), buildFile.error());
    }
    return outcome;
}

}  // namespace stitchkit
