#include "ModulePrefetch.h"

#include <QByteArray>
#include <QLibraryInfo>

#include <dlfcn.h>

ModulePrefetch::ModulePrefetch()
    // The folder is asked for here, on the main thread: Qt fills its path
    // caches unguarded, and the application object does the same.
    : m_thread([imports = QLibraryInfo::path(QLibraryInfo::QmlImportsPath).toLocal8Bit()] {
          // The same files the engine opens for these imports; one that is
          // missing is only not loaded early. Never closed: the engine keeps
          // them loaded anyway.
          for (const char *plugin : {"/QtQuick/Templates/libqtquicktemplates2plugin.so",
                                     "/QtQuick/Controls/libqtquickcontrols2plugin.so",
                                     "/QtQuick/Controls/impl/libqtquickcontrols2implplugin.so",
                                     "/QtQuick/Controls/Basic/libqtquickcontrols2basicstyleplugin.so",
                                     "/QtQuick/Controls/Fusion/libqtquickcontrols2fusionstyleplugin.so",
                                     "/QtQuick/Controls/Fusion/impl/libqtquickcontrols2fusionstyleimplplugin.so",
                                     "/QtQuick/Layouts/libqquicklayoutsplugin.so",
                                     "/QtQuick/Window/libquickwindowplugin.so",
                                     "/QtQml/WorkerScript/libworkerscriptplugin.so"})
              dlopen((imports + plugin).constData(), RTLD_LAZY);
      })
{
}
