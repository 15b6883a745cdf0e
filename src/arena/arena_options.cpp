// The options of tarkhal-arena as one table: each option's names, its value,
// how it is read, which arena takes it and its help. A network war reads its
// own options first and passes the others on, word by word as they came, to
// the reading of a war at one computer.
#include "arena/arena_cli.h"
#include "arena/network_arena.h"

#include "model/personal_settings.h"

#include <algorithm>
#include <initializer_list>

namespace tarkhal {

namespace {

// Which arena takes an option.
enum class Arena {
    Local,       // a war at one computer; a network war passes the option on
    OneComputer, // a war at one computer only: a network war refuses it
    Network,     // a network war only
    // For Both, a network reading passes the option and its value on as they came, and only the
    // local reading applies it.
    Both,        // a network war passes the option on together with its value
};

// What the options fill in while they are read.
struct Reading {
    // The error string belongs to the caller; refuse writes into it and returns false, so a reader
    // can end with return r.refuse(...).
    explicit Reading(std::string& e) : error(e) {}
    // A local war fills only run.local; a network war fills the whole run.
    NetworkArenaRun run;
    bool networkWar = false;
    bool joining = false, claiming = false;
    // Indexes from 0, as the army's place in the --armies list.
    std::vector<std::size_t> remote;   // the armies --armies leaves to clients
    std::vector<std::string> passedOn; // a network war's words for the local reading
    std::string& error;

    bool refuse(std::string why) {
        error = std::move(why);
        return false;
    }
};

// An option's value as given, and as a number where the option takes one.
struct Value {
    // A reference to the string held by readOptions: valid only during the reader's call.
    const std::string& text;
    long number = 0;
};
using V = const Value&;

// What an option takes: nothing, or one value, named so in the help, that
// may have to be a whole number from low to high.
struct Takes {
    const char* valueName = nullptr;
    // The default, low 0 above high -1, means no number is read and the value stays text.
    long low = 0, high = -1; // a number only when low <= high
};
constexpr Takes kNoValue{};
constexpr Takes text(const char* valueName) {
    return {valueName};
}
constexpr Takes wholeNumber(const char* valueName, long low, long high) {
    return {valueName, low, high};
}

struct ArenaOption {
    const char* name;
    const char* alias; // another name, left out of the help
    Takes takes;
    Arena arena;
    bool (*read)(Reading& r, V value);
    const char* help; // its lines, joined by '\n'
};

// The place of the value among the words, or nothing.
std::optional<i16> oneOf(const std::string& value, std::initializer_list<const char*> words) {
    // The index is the number stored: oneOf("fixed", {"none", "fixed", "increasing"}) gives 1, so
    // the order of the words sets the stored values.
    const auto* found = std::find(words.begin(), words.end(), value);
    if (found == words.end()) return std::nullopt;
    return static_cast<i16>(found - words.begin());
}

bool readArmies(Reading& r, V v) {
    const auto names = splitList(v.text);
    // 2 to kArmies names; types.fill(0) then leaves every army past the last name at type 0.
    if (names.size() < 2 || names.size() > kArmies)
        return r.refuse("--armies takes 2 to 6 player types");
    auto& types = r.run.local.war.playerTypes;
    types.fill(0);
    for (std::size_t k = 0; k < names.size(); ++k) {
        // The host's computer plays a remote army until the war is declared.
        if (r.networkWar && names[k] == "remote") {
            r.remote.push_back(k);
            types[k] = kAverageComputer;
            continue;
        }
        const auto type = playerTypeNamed(names[k]);
        if (!type)
            return r.refuse("unknown player type '" + names[k] +
                            "' (average, smart, intelligent or expert)");
        types[k] = *type;
    }
    return true;
}

bool readCountries(Reading& r, V v) {
    const auto counts = splitList(v.text);
    if (counts.size() > kArmies) return r.refuse("--countries takes at most 6 numbers");
    int sum = 0;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const auto n = parseNumber(counts[k]);
        // Counts already read stay written when a later one is refused; armies past the list keep
        // the value they had.
        if (!n || *n < 0 || *n > 41) return r.refuse("--countries takes numbers from 0 to 41");
        r.run.local.war.startCountries[k] = static_cast<i16>(*n);
        sum += static_cast<int>(*n);
    }
    // The || runs refuse only when the sum is over, so a sum within kCountries returns true. For
    // 20,20,5 the sum 45 is refused.
    return sum <= kCountries || r.refuse("--countries adds up to more than 42");
}

bool readJoin(Reading& r, V v) {
    const std::string& value = v.text;
    const std::size_t colon = value.rfind(':');
    const auto port =
        colon == std::string::npos ? std::nullopt : parseNumber(value.substr(colon + 1));
    if (colon == 0 || !port || *port < 1 || *port > 65535)
        return r.refuse("--join takes HOST:PORT, e.g. 127.0.0.1:5070");
    r.joining = true;
    r.run.hostName = value.substr(0, colon);
    r.run.port = static_cast<std::uint16_t>(*port);
    return true;
}

bool readClaims(Reading& r, V v) {
    for (const std::string& item : splitList(v.text)) {
        const auto parts = splitList(item, ':');
        // Each item must split into exactly two parts: "2:smart" claims army 2, stored from 0 as
        // 1, for the smart player.
        const auto army = parts.size() == 2 ? parseNumber(parts[0]) : std::nullopt;
        const auto type = parts.size() == 2 ? playerTypeNamed(parts[1]) : std::nullopt;
        if (!army || *army < 1 || *army > kArmies || !type)
            return r.refuse(
                "--claim takes ARMY:PLAYER pairs, armies 1 to 6 and players average, smart, "
                "intelligent or expert, e.g. 2:smart,5:expert");
        r.run.claims.emplace_back(static_cast<std::size_t>(*army - 1), *type);
    }
    // Set whenever --claim is read; parseNetworkArenaArguments refuses it on a host.
    r.claiming = true;
    return true;
}

ArenaOptions& war(Reading& r) {
    return r.run.local.war;
}

// The readers of the options that set one field.
template <bool ArenaOptions::*flag, bool to = true> bool setWar(Reading& r, V) {
    r.run.local.war.*flag = to;
    return true;
}
template <std::size_t slot, bool to> bool setMissionOption(Reading& r, V) {
    r.run.local.war.missionOptions[slot] = to;
    return true;
}
template <bool ArenaRun::*flag, bool to = true> bool setRun(Reading& r, V) {
    r.run.local.*flag = to;
    return true;
}
template <std::string ArenaRun::*file> bool setFile(Reading& r, V v) {
    r.run.local.*file = v.text;
    return true;
}
template <bool NetworkArenaRun::*flag> bool setNetwork(Reading& r, V) {
    r.run.*flag = true;
    return true;
}
// The readers of the options that set one number to their value.
template <class Field, class Owner> void setNumber(Owner& owner, Field Owner::*field, V v) {
    owner.*field = static_cast<Field>(v.number);
}
// auto deduces the member pointer's type, so one template serves fields of any numeric type.
template <auto field> bool warNumber(Reading& r, V v) {
    setNumber(r.run.local.war, field, v);
    return true;
}
template <auto field> bool runNumber(Reading& r, V v) {
    setNumber(r.run.local, field, v);
    return true;
}
template <auto field> bool networkNumber(Reading& r, V v) {
    setNumber(r.run, field, v);
    return true;
}

// In the order of the help.
const ArenaOption kOptions[] = {
    {"--armies", nullptr, text("LIST"), Arena::Both, readArmies,
     "player types, one per army from Red on: average, smart,\n"
     "intelligent, expert (2 to 6 names; default six average)"},
    {"--countries", nullptr, text("LIST"), Arena::Local, readCountries,
     "starting countries per army, e.g. 10,10,11,11 (0 shares out\n"
     "what is left; default all shared evenly)"},
    {"--cards", nullptr, text("MODE"), Arena::Local,
     [](Reading& r, V v) {
         const auto mode = oneOf(v.text, {"none", "fixed", "increasing"});
         if (!mode) return r.refuse("--cards takes none, fixed or increasing");
         war(r).cardOption = *mode;
         return true;
     },
     "none, fixed or increasing (default fixed)"},
    {"--max-card", nullptr, wholeNumber("N", 10, 200), Arena::Local,
     warNumber<&ArenaOptions::maxCardValue>,
     "maximum card value with increasing cards, 10-200 (default 50)"},
    {"--capture", nullptr, kNoValue, Arena::Local, setWar<&ArenaOptions::capture>,
     "take the cards of an army that is wiped out"},
    {"--open-cards", nullptr, kNoValue, Arena::Local, setWar<&ArenaOptions::hidden, false>,
     "cards visible to all (default hidden)"},
    {"--supply", nullptr, text("MODE"), Arena::Local,
     [](Reading& r, V v) {
         const auto mode = oneOf(v.text, {"lines", "limit", "none"});
         if (!mode) return r.refuse("--supply takes lines, limit or none");
         war(r).supplyOption = *mode;
         return true;
     },
     "lines, limit or none (default limit)"},
    {"--missions", nullptr, kNoValue, Arena::Local, setWar<&ArenaOptions::missions>,
     "deal secret missions"},
    {"--no-wipe-out", nullptr, kNoValue, Arena::Local,
     setMissionOption<adv::WipeOutMissions, false>, "no wipe-out missions"},
    {"--no-hold", nullptr, kNoValue, Arena::Local, setMissionOption<adv::HoldMissions, false>,
     "no conquer-and-hold missions"},
    {"--must-complete-own", nullptr, kNoValue, Arena::Local,
     setMissionOption<adv::MustCompleteOwn, true>,
     "a lost target does not win: the army must hold 24 countries"},
    {"--win-next-turn", nullptr, kNoValue, Arena::Local,
     setMissionOption<adv::WinImmediately, false>,
     "a wipe-out mission wins at the start of the next turn"},
    {"--extra", nullptr, wholeNumber("N", 1, 200), Arena::Local,
     [](Reading& r, V v) {
         war(r).extraUnits = true;
         war(r).extraCount = static_cast<i16>(v.number);
         return true;
     },
     "distribute N extra starting units per army, 1-200"},
    {"--optimise-dice", nullptr, kNoValue, Arena::Local, setWar<&ArenaOptions::optimiseDice>,
     "defenders choose their dice after seeing the attack"},
    {"--expert-budget", nullptr, wholeNumber("N", 1, 256), Arena::Local,
     warNumber<&ArenaOptions::expertRollouts>,
     "play-outs of each choice at every decision of an expert\n"
     "player: more is stronger and slower (default 8)"},
    {"--wars", nullptr, wholeNumber("N", 1, 10000000), Arena::Local, runNumber<&ArenaRun::wars>,
     "number of wars (default 1)"},
    {"--seed", nullptr, wholeNumber("S", 0, 2000000000), Arena::Local, runNumber<&ArenaRun::seed>,
     "seed of the first war; war k uses S + k (default 1)"},
    {"--jobs", nullptr, wholeNumber("N", 1, 256), Arena::Local, runNumber<&ArenaRun::jobs>,
     "play the wars on N threads; the output is the same for any N\n"
     "(default: one per core)"},
    {"--max-turns", nullptr, wholeNumber("N", 1, 1000000), Arena::Local,
     warNumber<&ArenaOptions::maxTurns>,
     "a war not won after N turns counts as unfinished (default 3000)"},
    {"--max-ticks", nullptr, wholeNumber("N", 100, 100000000), Arena::Local,
     warNumber<&ArenaOptions::ticksPerTurn>,
     "a turn not over after N timer ticks stops its war, which\n"
     "counts as broken (default 100000)"},
    {"--open", nullptr, text("TITLE"), Arena::OneComputer, setFile<&ArenaRun::openFile>,
     "play on from the saved war of that title (a .tkh file in the\n"
     "program's folder); every army is played by the computer"},
    {"--save", nullptr, text("TITLE"), Arena::OneComputer, setFile<&ArenaRun::saveFile>,
     "save the last war, at the start of its final turn, as a war\n"
     "of that title in the program's folder, for the game to open"},
    {"--chronicle", nullptr, text("FILE"), Arena::Local, setFile<&ArenaRun::chronicleFile>,
     "write the chronicle of the last war, every event and each\n"
     "army's luck in battle, to FILE as text"},
    {"--no-checks", nullptr, kNoValue, Arena::Local, setRun<&ArenaRun::checkInvariants, false>,
     "skip the check of the state after every step"},
    {"--quiet", nullptr, kNoValue, Arena::Local, setRun<&ArenaRun::quiet>,
     "print only the summary (progress lines go to standard\n"
     "error only when it is a terminal)"},
    {"--help", "-h", kNoValue, Arena::Local, setRun<&ArenaRun::help>, "this text"},
    {"--version", nullptr, kNoValue, Arena::Local, setRun<&ArenaRun::version>,
     "print the program's version"},

    {"--host", nullptr, wholeNumber("PORT", 0, 65535), Arena::Network,
     [](Reading& r, V v) {
         r.run.hosting = true;
         r.run.port = static_cast<std::uint16_t>(v.number);
         return true;
     },
     "be the host of the war on PORT (0: the system picks one; the\n"
     "first line of output names it). In --armies, 'remote' leaves\n"
     "an army on \"Remote player\" for a client to claim"},
    {"--wait", nullptr, wholeNumber("SECONDS", 0, 86400), Arena::Network,
     networkNumber<&NetworkArenaRun::waitSeconds>,
     "declare war once every remote army is claimed, or after this\n"
     "long (default 60); unclaimed armies are the host's computer's"},
    {"--refresh", nullptr, text("RATE"), Arena::Network,
     [](Reading& r, V v) {
         const auto rate = oneOf(v.text, {"high", "medium", "low"});
         if (!rate) return r.refuse("--refresh takes high, medium or low");
         r.run.refreshRate = static_cast<std::uint8_t>(*rate);
         return true;
     },
     "high, medium or low (default medium)"},
    {"--join", nullptr, text("HOST:PORT"), Arena::Network, readJoin, "join the war of that host"},
    {"--claim", nullptr, text("LIST"), Arena::Network, readClaims,
     "armies to claim and who plays them, e.g. 2:smart,5:average\n"
     "(armies 1-6 from Red on); none: join to watch"},
    {"--trace", nullptr, kNoValue, Arena::Network, setNetwork<&NetworkArenaRun::trace>,
     "a line at every hand-over: the army and a hash of the state"},
    {"--time-scale", nullptr, wholeNumber("N", 1, 1000), Arena::Network,
     networkNumber<&NetworkArenaRun::timeScale>,
     "run this terminal's clock N times as fast as the wall clock\n"
     "(timers, pacing and watchdog alike; every terminal of a war\n"
     "should use the same N), 1-1000 (default 1)"},
    {"--turn-limit", nullptr, wholeNumber("SECONDS", 1, 86400), Arena::Network,
     networkNumber<&NetworkArenaRun::turnLimit>,
     "a turn not over after this many seconds of the clock stops\n"
     "the run as broken (default: no limit)"},
    {"--hostile", nullptr, kNoValue, Arena::Network, setNetwork<&NetworkArenaRun::hostile>,
     "a client that, besides playing its armies, attacks the war\n"
     "every few seconds: floods of lines, pings and refresh\n"
     "requests, claims the host must refuse, and states no war\n"
     "can reach (the soak of network wars uses it)"},
};

const ArenaOption* optionNamed(const std::string& name) {
    // A linear search by name or alias; the first entry that matches wins.
    for (const ArenaOption& o : kOptions)
        if (name == o.name || (o.alias && name == o.alias)) return &o;
    return nullptr;
}

// Reads the options of one arena; the network's reading keeps the words it
// passes on in r.passedOn.
bool readOptions(const std::vector<std::string>& args, Reading& r, bool networkOptions) {
    for (std::size_t at = 0; at < args.size(); ++at) {
        const std::string& word = args[at];
        const ArenaOption* o = optionNamed(word);
        // An unknown word counts as Local: a network reading passes it on, and the local reading
        // is the one that reports it as unknown.
        const Arena arena = o ? o->arena : Arena::Local;
        // A network reading refuses one-computer options outright; a local reading refuses network
        // options as unknown.
        if (networkOptions && arena == Arena::OneComputer)
            return r.refuse(word + " is for wars at one computer");
        if (!networkOptions && (!o || arena == Arena::Network))
            return r.refuse("unknown option '" + word + "' (see --help)");
        // A Local option's value comes next as a word of its own and is not an option name, so it
        // is passed on too and stays beside its option: "--wars 5" passes on both words.
        if (networkOptions && arena == Arena::Local) {
            r.passedOn.push_back(word);
            continue;
        }
        std::string value;
        if (o->takes.valueName) {
            // An option that takes a value refuses when it is the last word.
            if (at + 1 >= args.size()) return r.refuse(word + " needs a value");
            value = args[++at];
        }
        if (networkOptions && arena == Arena::Both) {
            // Passed on with its value and not read here: --armies "smart,remote" is applied by
            // the later local reading, which records the remote army.
            r.passedOn.insert(r.passedOn.end(), {word, value});
            continue;
        }
        Value v{value};
        const Takes& takes = o->takes;
        // The range is checked before the reader runs: --jobs 0 is refused as a whole number from
        // 1 to 256.
        if (takes.low <= takes.high) {
            const auto n = parseNumber(value);
            if (!n || *n < takes.low || *n > takes.high)
                return r.refuse(word + " takes a whole number from " + std::to_string(takes.low) +
                                " to " + std::to_string(takes.high));
            v.number = *n;
        }
        // A reader's own refusal has already set the error.
        if (!o->read(r, v)) return false;
    }
    return true;
}

bool readLocalWar(const std::vector<std::string>& args, Reading& r) {
    if (!readOptions(args, r, false)) return false;
    const ArenaOptions& o = r.run.local.war;
    // Checked after all options, so the order in which they were given does not matter.
    if (!o.missionOptions[adv::WipeOutMissions] && !o.missionOptions[adv::HoldMissions] &&
        o.missions)
        return r.refuse("with --missions, --no-wipe-out and --no-hold cannot both be given");
    return true;
}

// The help of the options of one arena: the option and its value in a column
// of 21 characters, the help beside it.
std::string optionHelp(bool networkOptions) {
    // A head shorter than 21 characters is padded to 21: "--expert-budget N" is 17, so 4 spaces
    // follow. A longer head gets one space.
    constexpr std::size_t kColumn = 21;
    std::string text;
    for (const ArenaOption& o : kOptions) {
        // The network help lists only Network options; the local help lists all the others, Both
        // and OneComputer included.
        if ((o.arena == Arena::Network) != networkOptions) continue;
        std::string head = o.name;
        if (o.takes.valueName) head += std::string(" ") + o.takes.valueName;
        text += "  " + head + std::string(head.size() < kColumn ? kColumn - head.size() : 1, ' ');
        // Each '\n' in the help starts a new line indented by 23 spaces, the 2 of the head's
        // indent plus the column, so the help lines stay aligned.
        for (const char* c = o.help; *c; ++c)
            text += *c == '\n' ? "\n" + std::string(kColumn + 2, ' ') : std::string(1, *c);
        text += "\n";
    }
    return text;
}

} // namespace

const char* arenaUsage() {
    // Static, so it is built once on the first call and the pointer returned by c_str stays valid
    // for the rest of the program.
    static const std::string text =
        "Usage: tarkhal-arena [options]\n"
        "Plays wars between computer players without a window, as fast as the machine allows.\n"
        "\n" +
        optionHelp(false) +
        "\n"
        "Exit status: 0 when every war was sound, 1 when a war broke the state's rules or\n"
        "was stopped as broken, 2 on a mistake in the options or a file that cannot be used.\n";
    return text.c_str();
}

const char* networkArenaUsage() {
    static const std::string text =
        "Wars over TCP, each terminal a separate tarkhal-arena (or the game's window):\n" +
        optionHelp(true) +
        "  --wars, --seed and the war options work as for a local war (on the host).\n"
        "The signal USR1 makes a host close the connection of its newest terminal, as a\n"
        "network fault would (the soak of network wars uses it).\n"
        "Exit status: 0 when every war ended with a winner, 1 when one did not or a\n"
        "connection failed or was lost, 2 on a mistake in the options.\n";
    return text.c_str();
}

std::optional<ArenaRun> parseArenaArguments(const std::vector<std::string>& args,
                                            std::string& error) {
    Reading r(error);
    // networkWar stays false, so a remote army is refused here.
    if (!readLocalWar(args, r)) return std::nullopt;
    return r.run.local;
}

std::optional<NetworkArenaRun> parseNetworkArenaArguments(const std::vector<std::string>& args,
                                                          std::string& error) {
    Reading r(error);
    r.networkWar = true;
    if (!readOptions(args, r, true)) return std::nullopt;
    // Exactly one of --host and --join must be given.
    if (r.run.hosting == r.joining) {
        error = "give one of --host PORT and --join HOST:PORT";
        return std::nullopt;
    }
    // --claim and --hostile belong to a client only.
    if ((r.claiming || r.run.hostile) && r.run.hosting) {
        error = std::string(r.claiming ? "--claim" : "--hostile") + " is for a client (--join)";
        return std::nullopt;
    }
    // The passed words are moved out first so that readLocalWar reads them into the same run,
    // keeping the network fields already set.
    const std::vector<std::string> local = std::move(r.passedOn);
    if (!readLocalWar(local, r)) return std::nullopt;
    // readArmies held these armies as average computers; they become remote players only now,
    // after the local reading.
    for (std::size_t k : r.remote) r.run.local.war.playerTypes[k] = kRemotePlayer;
    return r.run;
}

} // namespace tarkhal
