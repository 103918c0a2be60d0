// Runs before main() in every test program, before any Qt object exists: the
// program gets an environment built from nothing, so that it behaves alike
// whoever starts it (CTest, a developer's terminal in any desktop, CI) and
// however that caller's session is set up or broken.
//
// Of the caller's environment only what finds programs and temporary files,
// who runs it, and the project's and the sanitizers' own settings pass
// (Conservadas). Everything else is dropped: Qt's, GTK's and the desktop's
// settings (theme, style, scale, fonts, accessibility), the display and the
// session bus, the locale. In their place the program gets:
// - a private folder, removed at exit, holding HOME, the XDG config, cache,
//   data and state folders, and a 0700 XDG_RUNTIME_DIR;
// - LANG=C.UTF-8 and TZ=UTC;
// - QT_QPA_PLATFORM=offscreen.
// A test that needs something else sets it itself: in its code (before the
// application object exists, or in the environment of a program it starts),
// or in CTest's environment for the test, naming the variables it sets in
// JUEGOS_ENTORNO_DE_LA_PRUEBA (separated by commas; juegos_test_environment
// does both), which then pass as they are.
//
// A program started by the test support with an environment the support built
// (JUEGOS_ENTORNO_PREPARADO set, as TEscritorio does) keeps it whole.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

extern char** environ; // NOLINT(readability-redundant-declaration): POSIX declares it nowhere

namespace {

constexpr std::string_view Conservadas[] = {"PATH", "TMPDIR", "USER", "LOGNAME"};
constexpr std::string_view PrefijosConservados[] = {"JUEGOS_", "ASAN_", "UBSAN_", "LSAN_",
                                                    "VALGRIND_"};
constexpr std::string_view ListaDeLaPrueba = "JUEGOS_ENTORNO_DE_LA_PRUEBA";
constexpr const char* Preparado = "JUEGOS_ENTORNO_PREPARADO";

[[noreturn]] void Fallar(const char* que, const std::string& donde) {
    std::fprintf(stderr, "test start-up: cannot %s %s: %s\n", que, donde.c_str(),
                 std::strerror(errno));
    std::_Exit(1);
}

bool SeConserva(std::string_view nombre, const std::vector<std::string>& deLaPrueba) {
    for (std::string_view conservada : Conservadas)
        if (nombre == conservada)
            return true;
    for (std::string_view prefijo : PrefijosConservados)
        if (nombre.starts_with(prefijo))
            return true;
    for (const std::string& propia : deLaPrueba)
        if (nombre == propia)
            return true;
    return false;
}

// The names listed in JUEGOS_ENTORNO_DE_LA_PRUEBA.
std::vector<std::string> DeLaPrueba() {
    std::vector<std::string> nombres;
    const char* lista = std::getenv(ListaDeLaPrueba.data());
    std::string_view resto = lista ? lista : "";
    while (!resto.empty()) {
        const std::size_t coma = resto.find(',');
        if (coma != 0)
            nombres.emplace_back(resto.substr(0, coma));
        if (coma == std::string_view::npos)
            break;
        resto.remove_prefix(coma + 1);
    }
    return nombres;
}

void Crear(const std::string& carpeta, mode_t modo) {
    if (::mkdir(carpeta.c_str(), modo) != 0)
        Fallar("make", carpeta);
}

class TEntornoPropio {
public:
    TEntornoPropio() {
        if (std::getenv(Preparado))
            return;
        const std::vector<std::string> deLaPrueba = DeLaPrueba();
        std::vector<std::pair<std::string, std::string>> quedan;
        for (char** variable = environ; variable && *variable; ++variable) {
            const std::string_view entrada(*variable);
            const std::size_t igual = entrada.find('=');
            if (igual == std::string_view::npos)
                continue;
            const std::string_view nombre = entrada.substr(0, igual);
            if (SeConserva(nombre, deLaPrueba))
                quedan.emplace_back(nombre, entrada.substr(igual + 1));
        }
        ::clearenv();
        for (const auto& [nombre, valor] : quedan)
            ::setenv(nombre.c_str(), valor.c_str(), 1);

        const char* temporal = std::getenv("TMPDIR");
        std::string plantilla =
            std::string(temporal && *temporal ? temporal : "/tmp") + "/juegos-prueba-XXXXXX";
        if (!::mkdtemp(plantilla.data()))
            Fallar("make a private folder like", plantilla);
        carpeta_ = plantilla;
        const std::string casa = carpeta_ + "/casa";
        Crear(casa, 0700);
        Crear(casa + "/.config", 0700);
        Crear(casa + "/.cache", 0700);
        Crear(casa + "/.local", 0700);
        Crear(casa + "/.local/share", 0700);
        Crear(casa + "/.local/state", 0700);
        Crear(carpeta_ + "/runtime", 0700);
        const std::pair<const char*, std::string> propias[] = {
            {"HOME", casa},
            {"XDG_CONFIG_HOME", casa + "/.config"},
            {"XDG_CACHE_HOME", casa + "/.cache"},
            {"XDG_DATA_HOME", casa + "/.local/share"},
            {"XDG_STATE_HOME", casa + "/.local/state"},
            {"XDG_RUNTIME_DIR", carpeta_ + "/runtime"},
            {"LANG", "C.UTF-8"},
            {"TZ", "UTC"},
            {"QT_QPA_PLATFORM", "offscreen"},
        };
        for (const auto& [nombre, valor] : propias)
            if (!SeConserva(nombre, deLaPrueba))
                ::setenv(nombre, valor.c_str(), 1);
    }
    ~TEntornoPropio() {
        if (carpeta_.empty())
            return;
        std::error_code error;
        std::filesystem::remove_all(carpeta_, error);
    }
    TEntornoPropio(const TEntornoPropio&) = delete;
    TEntornoPropio& operator=(const TEntornoPropio&) = delete;

private:
    std::string carpeta_;
};

const TEntornoPropio entornoPropio;

} // namespace
