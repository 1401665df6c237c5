// Where the program finds its data: the images and translations in res, the strength hint's word
// list in words. Every room that reads data asks here, so the folders are searched in one order.
#pragma once

#include <QString>
#include <QStringList>

namespace sealwright {

// The program's own folders for its res files, in the order they are searched: res beside the
// executable, the installed share/sealwright/res relative to the executable, then
// sealwright/res under each folder of xdg_data_dirs (a colon-separated list like
// $XDG_DATA_DIRS; an empty one means /usr/local/share:/usr/share).
[[nodiscard]] QStringList program_resource_dirs(const QString& executable_dir,
                                                const QString& xdg_data_dirs);

// The folders that may hold the res files: res in the working directory, then the program's own
// (program_resource_dirs).
[[nodiscard]] QStringList resource_dirs(const QString& working_dir, const QString& executable_dir,
                                        const QString& xdg_data_dirs);

// The program's own folders for the word list, in the order they are searched: words beside the
// executable (the build tree), the installed share/sealwright/words relative to the executable,
// then sealwright/words under each folder of xdg_data_dirs (as program_resource_dirs reads it).
// Never the working directory, whose files anyone may have put there.
[[nodiscard]] QStringList program_word_list_dirs(const QString& executable_dir,
                                                 const QString& xdg_data_dirs);

// The path of name in the first folder of dirs that holds it as a file (following symbolic
// links), or an empty string when none does.
[[nodiscard]] QString find_resource(const QStringList& dirs, const QString& name);

// The folders above for this process, from its working directory, its executable and
// $XDG_DATA_DIRS. Need the application object.
[[nodiscard]] QStringList resource_dirs_of_this_process();
// The program's own res folders, the ones its translations come from, which a folder the
// program merely runs in can't change.
[[nodiscard]] QStringList program_resource_dirs_of_this_process();
[[nodiscard]] QStringList program_word_list_dirs_of_this_process();

} // namespace sealwright
