# The translator check itself, on small trees planted in a scratch folder:
# it must find an install, a removal and a load done outside Translators,
# and pass the same calls through Translators and a load of something that
# is no translator. Run as a script:
#   cmake -DCHECK=<cmake/CheckTranslators.cmake> -DWORK=<scratch folder> -P TranslatorCheckCases.cmake

if(NOT CHECK OR NOT WORK)
  message(FATAL_ERROR "CHECK and WORK must be given")
endif()

set(failures 0)

include("${CMAKE_CURRENT_LIST_DIR}/PlantedTrees.cmake")

plant_alone("${WORK}/install" tests/app/tst_fake.cpp
      "void Run(QTranslator &fake)\n{\n    QCoreApplication::installTranslator(&fake)@\n}\n")
expect("an install in a test" "${WORK}/install"
       "translator changed outside Translators: tests/app/tst_fake.cpp:3: QCoreApplication::installTranslator(&fake)")

plant_alone("${WORK}/remove" window/Language.cpp
      "void Drop(QObject *old)\n{\n    qApp->removeTranslator(qobject_cast<QTranslator *>(old))@\n}\n")
expect("a removal in the window" "${WORK}/remove"
       "translator changed outside Translators: window/Language.cpp:3: qApp->removeTranslator(")

plant_alone("${WORK}/load" app/Reload.cpp
      "#include <QTranslator>\n\nbool Reload(QTranslator *translator)\n{\n    return translator->load(\"Quelvar.es\")@\n}\n")
expect("a load of a translator" "${WORK}/load"
       "translator changed outside Translators: app/Reload.cpp:5: return translator->load(\"Quelvar.es\")")

plant_alone("${WORK}/door" app/Language.cpp
      "#include <QTranslator>\n\nbool Use(QTranslator &translator)\n{\n    if (!Translators::Load(translator, \"Quelvar.es\"))\n        return false@\n    Translators::Install(&translator)@\n    return true@\n}\n")
plant("${WORK}/door" document/Transfer.cpp
      "bool Aborting(const std::atomic<bool> &abort)\n{\n    return abort.load()@\n}\n")
expect("changes through Translators, and another load" "${WORK}/door" "")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the translator check failed")
endif()
