// Saves a small level to the path it is given, as mapsmith's Save does, and
// reports the outcome through its exit status and standard error.
#include "level_file.h"

#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: save_level_probe <level file>\n", stderr);
        return 2;
    }
    mapsmith::Map map;
    map.putTile(3, 4, mapsmith::Tile::Brick);
    QString error;
    if (!mapsmith::writeLevelFile(QString::fromLocal8Bit(argv[1]), QStringLiteral("Probe"), map, &error)) {
        std::fprintf(stderr, "Could not save %s: %s\n", argv[1], error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
