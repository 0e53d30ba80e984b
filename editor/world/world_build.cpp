/*
 * Runs the assembler inside this process and gathers what it reports into a single WorldBuild.
 * buildWorld lends its result to a LogHost, whose callbacks add lines to the log while runAssembly
 * is working. The outcome that call returns then has the last word on whether the world counts as
 * written.
 */
#include "world_build.h"

#include "assembly_run.h"

namespace mapsmith {

namespace {

// The batch mode's host, gathering the lines instead of printing them.
class LogHost : public stitchkit::RunHost {
public:
    // Keeps a reference, so the WorldBuild must outlive the host.
    explicit LogHost(WorldBuild& build) : build_(build) {}

    void appendLog(std::string_view line) override { add(std::string(line)); }
    void showProgress(std::uint64_t, std::uint64_t) override {}
    void worldWritten(const std::string& path) override
    {
        build_.written = true;
        build_.worldPath = path;
        add("Wrote " + path);
    }
    void showUsage() override { add("error: no build file was named"); }
    void warnMissingParameters(const std::vector<std::string>& names) override
    {
        std::string list;
        // The separator goes before each name but the first: "a" and "b" give "a, b".
        for (const std::string& name : names)
            list += (list.empty() ? "" : ", ") + name;
        add("warning: " + std::string(stitchkit::kMissingParametersText) + " (" + list + ")");
    }
    void reportFailure(const stitchkit::Failure& failure) override { add("error: " + failure.message); }
    void reportWorldCheck(const std::string& where, const std::string& finding) override
    {
        add("warning: " + where + ": " + finding);
    }

private:
    void add(const std::string& line) { build_.log += line + '\n'; }

    WorldBuild& build_;
};

}  // namespace

WorldBuild buildWorld(const std::string& buildFilePath)
{
    WorldBuild build;
    LogHost host(build);
    const stitchkit::RunOutcome outcome = stitchkit::runAssembly(buildFilePath, host);
    if (outcome == stitchkit::RunOutcome::NothingWritten)
        build.log += "Nothing to write: the build file has no level list.\n";
    // worldWritten may already have set the flag during the run; another outcome takes it back,
    // while worldPath keeps its value.
    if (outcome != stitchkit::RunOutcome::WorldWritten)
        build.written = false;
    return build;
}

}  // namespace mapsmith
