#include "new_world.h"

#include "build_file.h"
#include "build_file_access.h"
#include "world_session.h"

#include <QFileInfo>

namespace mapsmith {

gridwright::Status<QString> writeNewWorld(const QString& path)
{
    const QFileInfo file(path);
    // A new world never takes the place of a file, least of all another world.
    if (file.exists() || file.isSymLink())
        return gridwright::failure(path + QStringLiteral(": the file already exists"));
    const QString name = file.completeBaseName();
    // The output is named in full, as the file is; only the name is cut.
    const std::optional<world::BuildFile> built =
        world::BuildFile::newWorld(name.left(WorldSession::kNameLimit).toLocal8Bit().toStdString(),
                                   (name + QStringLiteral(".dat")).toLocal8Bit().toStdString());
    if (!built || name.isEmpty())
        return gridwright::failure(path + QStringLiteral(": a world cannot be named after this file"));
    if (const gridwright::Status<> written = world::writeBuildFile(path.toLocal8Bit().toStdString(), *built); !written)
        return gridwright::failure(path + QStringLiteral(": ") + QString::fromLocal8Bit(written.error().c_str()));
    return {};
}

}  // namespace mapsmith
