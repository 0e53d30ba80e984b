// Writes the showcase level: every tile type, linked Buttons, Transporters
// and Blind Monsters. examples/showcase.lvl is its output; a test checks that
// the committed file is still what this program writes.
#include "level_file.h"

#include <QCoreApplication>
#include <QTextStream>

#include <array>
#include <string_view>

using namespace mapsmith;

namespace {

// One character stands for one cell: the row is y, counted from 0, and the column is x. showcase()
// sets parameters by coordinates read off this picture, so moving a symbol means changing the
// numbers there too. Each row needs kMapColumns characters, as string_view's operator[] does not
// check its index.
constexpr std::array<std::string_view, kMapRows> kLayout = {
    "##############################",
    "#L...o.....o....o.....o....U.#",
    "####.....####..H..####.....R##",
    "#........#..#..H..#..#.......#",
    "#...o....#..#..H..#..#..o.o..#",
    "#..PPPP..#Y.#..H..#G.#.......#",
    "#........##y#..H..#g##..>>>>.#",
    "#.....m........H.........%%%%#",
    "#HH######DDD####..###DDD##..##",
    "#H...........B..H...........T#",
    "#H....o..o......H..o...o.....#",
    "#H..M...........H....m.......#",
    "#H#####..<<<<...H...#####...##",
    "#H.......................^^..#",
    "#H...K.......B........T......#",
    "#H..####...@...#....r...o..o.#",
    "#H^^^..^^^#####^^^^..^^^^^^^^#",
    "##############################",
};

// Case matters: 'M' gives Monster and 'm' BlindMonster. 'R' is an exit, so the red key is 'K',
// unlike 'Y' and 'G'.
TileType tileFor(char symbol)
{
    switch (symbol) {
    case '#': return Tile::Brick;
    case '%': return Tile::CrumbleBrick;
    case '>': return Tile::TreadmillRight;
    case '<': return Tile::TreadmillLeft;
    case 'D': return Tile::DynamicBrick;
    case 'P': return Tile::PhaseBrick;
    case 'H': return Tile::Ladder;
    case 'B': return Tile::Button;
    case 'T': return Tile::Transporter;
    case '^': return Tile::Spike;
    case 'o': return Tile::Ring;
    case 'L': return Tile::ExitLeft;
    case 'U': return Tile::ExitUp;
    case 'R': return Tile::ExitRight;
    case 'y': return Tile::YellowLock;
    case 'g': return Tile::GreenLock;
    case 'r': return Tile::RedLock;
    case 'Y': return Tile::YellowKey;
    case 'G': return Tile::GreenKey;
    case 'K': return Tile::RedKey;
    case '@': return Tile::Dude;
    case 'M': return Tile::Monster;
    case 'm': return Tile::BlindMonster;
    // Covers '.', and also a mistyped symbol, which leaves an empty cell instead of an error.
    default: return Tile::Nothing;
    }
}

void linkButton(Map& map, int x, int y, std::initializer_list<std::pair<int, int>> targets, int timer, int on)
{
    Cell& button = map.at(x, y);
    int j = 0;
    for (const auto& [tx, ty] : targets)
        button.setTarget(j++, static_cast<std::uint8_t>(tx), static_cast<std::uint8_t>(ty));
    // The loop fills the slots from 0 in list order, so j ends as their count: two pairs use slots
    // 0 and 1 and store 2.
    button.setParam(Param::TargetCount, static_cast<std::uint8_t>(j));
    button.setParam(Param::Timer, static_cast<std::uint8_t>(timer));
    button.setParam(Param::On, static_cast<std::uint8_t>(on));
}

// Takes no input and no random values, so that each run builds the same map for the comparison
// with the committed file.
Map showcase()
{
    Map map;
    for (int y = 0; y < kMapRows; ++y)
        for (int x = 0; x < kMapColumns; ++x)
            map.putTile(x, y, tileFor(kLayout[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));

    // The left door of the yellow key's room opens for a while.
    linkButton(map, 13, 9, {{9, 3}, {9, 4}}, 30, 0);
    // The green key's room stays shut until this button switches its wall on.
    linkButton(map, 13, 14, {{21, 3}, {21, 4}, {21, 5}, {20, 6}}, 120, 1);
    // The same four cells that the button at (13, 14) targets; change both lists together.
    for (const auto& [x, y] : {std::pair{21, 3}, {21, 4}, {21, 5}, {20, 6}}) {
        map.at(x, y).setParam(Param::Off, 1);
        map.at(x, y).setParam(Param::ButtonsNeeded, 1);
    }
    // A hidden walkway over the spikes.
    for (const int x : {5, 6})
        map.at(x, 12).setParam(Param::Invisible, 1);
    map.at(12, 6).setParam(Param::Invisible, 1);
    map.at(12, 6).setParam(Param::Off, 1);

    // Each pass sets one cell in each of four runs: P, %, > and <. As i goes from 0 to 3,
    // StartInterval is 0, 2, 4, 6 and Strength 3, 6, 9, 12; the speeds stay constant.
    for (int i = 0; i < 4; ++i) {
        map.at(3 + i, 5).setParam(Param::StartInterval, static_cast<std::uint8_t>(2 * i));
        map.at(25 + i, 7).setParam(Param::Strength, static_cast<std::uint8_t>(3 * (i + 1)));
        map.at(24 + i, 6).setParam(Param::Speed, 2);
        map.at(9 + i, 12).setParam(Param::Speed, 4);
    }

    // The two 'T' cells; their destinations, (2, 3) and (14, 1), are '.' cells in the layout.
    map.at(28, 9).setParam(Param::DestX, 2);
    map.at(28, 9).setParam(Param::DestY, 3);
    map.at(22, 14).setParam(Param::DestX, 14);
    map.at(22, 14).setParam(Param::DestY, 1);

    // The two 'm' cells; the 'M' at (4, 11) gets no parameters here.
    map.at(6, 7).setParam(Param::Direction, 1);
    map.at(6, 7).setParam(Param::Radius, 12);
    map.at(21, 11).setParam(Param::Direction, 0);
    map.at(21, 11).setParam(Param::Radius, 8);
    return map;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Comes before the argument count is checked, as Qt takes argc by reference and may remove
    // options it recognises.
    QCoreApplication app(argc, argv);
    QTextStream errors(stderr);
    // Exit status 2 means wrong usage, 1 a failed write.
    if (argc != 2) {
        errors << "usage: make_showcase <output.lvl>\n";
        return 2;
    }
    const gridwright::Status<QString> written =
        writeLevelFile(FilePath::fromNative(QByteArray(argv[1])), QStringLiteral("Showcase"), showcase());
    if (!written) {
        errors << "make_showcase: " << written.error() << "\n";
        return 1;
    }
    return 0;
}
