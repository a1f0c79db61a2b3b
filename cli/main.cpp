// SPDX-License-Identifier: GPL-3.0-or-later
// veltrano-curve: one uninterrupted transit run without the window, as CSV, one row a step.
// It computes with the same model functions as the window, so its rows are the window's run.
// Its options are in cli/options.cpp, its messages in cli/messages.cpp, what it writes to the
// system in cli/output.cpp.

#include "cli/messages.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/texts.h"
#include "model/catalogue.h"
#include "model/curvetable.h"
#include "model/example.h"
#include "model/picture.h"
#include "model/puzzle.h"
#include "model/scales.h"
#include "model/stepper.h"
#include "model/transit_state.h"

#include <csignal>
#include <string>
#include <string_view>
#include <vector>

namespace
{

namespace texts = veltrano_curve;
using cli::Options;

// Exit statuses, as the usage text states them.
constexpr int kExitOk = 0;
constexpr int kExitWriteFailed = 1;
constexpr int kExitBadInput = 2;

int exitFor(bool written) { return written ? kExitOk : kExitWriteFailed; }

// The names --example takes, one a line.
std::string exampleList()
{
    std::string names;
    for (const model::CatalogueEntry& e : model::kCatalogue)
        names += std::string(e.caption) + '\n';
    return names;
}

// The puzzle's hidden path as a comment line, then the steps of its run.
std::string puzzleTable(int number)
{
    const model::Puzzle puzzle = model::makePuzzle(number);
    const model::PathPoints& p = puzzle.path;
    return "# puzzle," + std::to_string(puzzle.number) + ',' + std::to_string(p.startX) + ',' +
           std::to_string(p.startY) + ',' + std::to_string(p.endX) + ',' + std::to_string(p.endY) +
           '\n' + model::stepTable(model::puzzleRun(puzzle, model::puzzleView()));
}

// The star view the run is made on. The start-up view is the plain star picture itself; any
// change of the star settings, and every example, rebuilds it from a fresh white picture.
struct StarView {
    model::StarKind kind;
    bool rebuilt;
    model::Picture picture;
};

StarView starView(const Options& o)
{
    const bool limb = o.limb || (o.example.has_value() && model::kExampleLimbDarkening);
    const model::StarKind kind = limb ? model::StarKind::LimbDarkened : model::StarKind::Plain;
    const bool rebuilt = limb || o.speed.has_value();
    return {kind, rebuilt,
            rebuilt ? model::ShowStar(model::makeStarPicture(kind),
                                      o.speed.value_or(cli::kDefaultSpeed))
                    : model::makeStarPicture(model::StarKind::Plain)};
}

model::TransitState startState(const Options& o)
{
    model::TransitState state;
    if (o.path) {
        state.StartX = (*o.path)[0];
        state.StartY = (*o.path)[1];
        state.EndX = (*o.path)[2];
        state.EndY = (*o.path)[3];
    } else {
        model::applyExample(state, *model::findByCaption(*o.example));
    }
    state.PlanetRadius = o.radius.value_or(cli::kDefaultRadius);
    return state;
}

// The run's rows; with --units two more columns. For an example the hours its record gives and
// its v sin i (unless one is given); for a path the star radii its planet travels, and the
// v sin i given.
std::string runTable(const Options& o, const model::TransitState& state, const StarView& view)
{
    const std::vector<model::StepRecord> rows = model::runUninterrupted(state, view.picture);
    if (!o.units)
        return model::stepTable(rows);
    const model::CatalogueEntry* example = o.example ? model::findByCaption(*o.example) : nullptr;
    model::UnitScale units{};
    units.timeColumn = example ? model::kHoursColumn : model::kRadiiColumn;
    units.timePerStep =
        example ? model::hoursPerStep(*example->published) : model::kStarRadiiPerStep;
    units.midStep = model::midTransitStep(state.StartX, state.StartY, state.EndX, state.EndY,
                                          model::starDiscCentre(view.kind, view.rebuilt));
    units.vsiniKms = o.vsini ? *o.vsini : example->published->vsiniKms.value;
    units.kind = view.kind;
    return model::stepTable(rows, units);
}

// A run of a path or an example: its table on standard output, its view into a file if asked.
int run(const Options& o, bool lossy)
{
    const StarView view = starView(o);
    const std::string text = runTable(o, startState(o), view);
    if (o.viewFile && !cli::namePassable(*o.viewFile, lossy)) {
        cli::complain(cli::tr(texts::kOnlyUtf8Names, {*o.viewFile}));
        return kExitWriteFailed;
    }
    if (o.viewFile && !cli::writeView(*o.viewFile, view.picture)) {
        cli::complain(cli::tr(texts::kCannotWrite, {*o.viewFile}));
        return kExitWriteFailed;
    }
    return exitFor(cli::writeOutput(text));
}

} // namespace

int main(int argc, char** argv)
{
#ifdef SIGPIPE
    // A reader that has gone is a failed write like any other: told on one line, exit status 1.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const cli::Arguments given = cli::arguments(argc, argv);
    const cli::ParseResult parsed =
        cli::parse(std::vector<std::string_view>(given.values.begin(), given.values.end()));
    if (parsed.help)
        return exitFor(cli::writeOutput(cli::usage()));
    if (!parsed.error.empty()) {
        cli::complain(parsed.error);
        return kExitBadInput;
    }
    const Options& o = parsed.options;
    if (o.listExamples)
        return exitFor(cli::writeOutput(exampleList()));
    if (o.puzzle)
        return exitFor(cli::writeOutput(puzzleTable(*o.puzzle)));
    return run(o, given.lossy);
}
