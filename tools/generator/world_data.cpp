// Parser of the world text sources: one keyword per line opens an item,
// lines of "x,y" points extend the item's current outline.
#include "world_data.h"

#include <fstream>
#include <sstream>

namespace mapgen {

namespace {

// Carries the current file and line number so that fail can prefix its message with "file:line: ".
// fail always returns false, which lets callers write return r.fail(...).
struct Reader {
    std::string file;
    int line = 0;
    std::string error;
    bool fail(const std::string& what) {
        error = file + ":" + std::to_string(line) + ": " + what;
        return false;
    }
};

// Splits a line into words; "quoted text" is one word; # starts a comment.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    // A word ends at '#', and the next loop turn then stops at that '#'. So "a#b" gives just "a",
    // while a '#' inside quotes is kept.
    while (i < text.size()) {
        const char ch = text[i];
        if (ch == '#') break;
        if (ch == ' ' || ch == '\t' || ch == '\r') {
            ++i;
            continue;
        }
        if (ch == '"') {
            // An unclosed quote takes the rest of the line as one word.
            const size_t end = text.find('"', i + 1);
            out.push_back(
                text.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1));
            i = end == std::string::npos ? text.size() : end + 1;
            continue;
        }
        size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\r' &&
               text[end] != '#')
            ++end;
        out.push_back(text.substr(i, end - i));
        i = end;
    }
    return out;
}

// The whole word must be consumed, so "12x" is rejected. Non-numbers and out-of-range values make
// stoi throw, which is turned into false.
bool toInt(const std::string& s, int& v) {
    try {
        size_t used = 0;
        v = std::stoi(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// Splits at the first comma only, so "3,4,5" fails because "4,5" is not wholly a number. p may be
// partly written when this returns false.
bool toPoint(const std::string& s, Pt& p) {
    const size_t comma = s.find(',');
    if (comma == std::string::npos) return false;
    try {
        size_t u1 = 0, u2 = 0;
        const std::string xs = s.substr(0, comma), ys = s.substr(comma + 1);
        p.x = std::stod(xs, &u1);
        p.y = std::stod(ys, &u2);
        return u1 == xs.size() && u2 == ys.size();
    } catch (...) {
        return false;
    }
}

// Fails only when the file cannot be opened. A trailing '\r' stays on each line, but words treats
// it as a space.
bool readLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream in(path);
    if (!in) return false;
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
    return true;
}

// points is the outline that following point lines extend. Each item keyword appends to one vector
// and then sets points to that new element, so points always names the latest entry. country is
// the context for neighbours, label, hint and region lines.
bool readMap(const std::string& path, World& world, Reader& r) {
    std::vector<std::string> lines;
    if (!readLines(path, lines)) return r.fail("cannot read the file");
    std::vector<Pt>* points = nullptr; // outline being extended
    Country* country = nullptr;
    for (const std::string& text : lines) {
        ++r.line;
        const std::vector<std::string> w = words(text);
        if (w.empty()) continue;
        Pt p;
        // A line whose first word parses as a point continues the current outline, and every word
        // on it must then be a point.
        if (toPoint(w[0], p)) {
            if (!points) return r.fail("points outside an outline");
            for (const std::string& s : w) {
                if (!toPoint(s, p)) return r.fail("bad point '" + s + "'");
                points->push_back(p);
            }
            continue;
        }
        const std::string& key = w[0];
        if (key == "land" || key == "sea") {
            // land NAME [smooth] [country N] / sea NAME [smooth]
            if (w.size() < 2) return r.fail(key + " needs a name");
            Land l;
            l.name = w[1];
            l.sea = key == "sea";
            for (size_t i = 2; i < w.size(); ++i) {
                if (w[i] == "smooth") {
                    l.rough = false;
                } else if (w[i] == "country" && i + 1 < w.size() && toInt(w[i + 1], l.country)) {
                    ++i;
                } else {
                    return r.fail("unknown land option '" + w[i] + "'");
                }
            }
            world.lands.push_back(l);
            points = &world.lands.back().outline;
            country = nullptr;
        } else if (key == "sliver") {
            int c = 0;
            if (w.size() != 2 || !toInt(w[1], c)) return r.fail("sliver needs a country");
            world.slivers.push_back(Sliver{c, {}});
            points = &world.slivers.back().outline;
            country = nullptr;
        } else if (key == "country") {
            int n = 0;
            if (w.size() != 3 || !toInt(w[1], n))
                return r.fail("country needs a number and a name");
            if (world.countries.count(n)) return r.fail("country defined twice");
            // operator[] creates the entry. The earlier count check keeps a second definition from
            // overwriting it.
            country = &world.countries[n];
            country->number = n;
            country->name = w[2];
            // Point lines directly after a country line are rejected until a region opens an
            // outline.
            points = nullptr;
        } else if (key == "neighbours" || key == "label" || key == "hint" || key == "region") {
            // The country context lasts through any number of these lines and regions. It ends
            // only when another item keyword resets it.
            if (!country) return r.fail(key + " outside a country");
            if (key == "region") {
                world.regions.emplace_back(country->number, Polygon{});
                points = &world.regions.back().second;
                continue;
            }
            if (key == "neighbours") {
                // A later neighbours line replaces the list, and one with no numbers empties it.
                country->neighbours.clear();
                for (size_t i = 1; i < w.size(); ++i) {
                    int v = 0;
                    if (!toInt(w[i], v)) return r.fail("bad number '" + w[i] + "'");
                    country->neighbours.push_back(v);
                }
                continue;
            }
            Pt at;
            if (w.size() != 2 || !toPoint(w[1], at)) return r.fail(key + " needs one x,y point");
            if (key == "label") {
                country->hasLabel = true;
                // Label positions are cast to int, which truncates toward zero: 12.9 becomes 12.
                country->labelX = static_cast<int>(at.x);
                country->labelY = static_cast<int>(at.y);
            } else {
                country->hasHint = true;
                country->hint = at;
            }
        } else if (key == "lane") {
            int a = 0, b = 0;
            if (w.size() != 3 || !toInt(w[1], a) || !toInt(w[2], b))
                return r.fail("lane needs two countries");
            world.lanes.push_back(Lane{a, b, {}});
            points = &world.lanes.back().points;
            country = nullptr;
        } else if (key == "ridge") {
            // Height and half width keep their defaults only until they are parsed. A word that is
            // not a number makes stod throw, which is reported as bad ridge numbers.
            Ridge ridge;
            if (w.size() != 3) return r.fail("ridge needs a height and a half width");
            try {
                ridge.height = std::stod(w[1]);
                ridge.halfWidth = std::stod(w[2]);
            } catch (...) {
                return r.fail("bad ridge numbers");
            }
            world.ridges.push_back(ridge);
            points = &world.ridges.back().points;
            country = nullptr;
        } else {
            return r.fail("unknown keyword '" + key + "'");
        }
    }
    return true;
}

// Number, name, first and last sit at fixed positions 1 to 4. From word 5 on, keyed fields may
// come in any order. At least 8 words are required, so at least three words of fields must follow.
bool readContinents(const std::string& path, World& world, Reader& r) {
    std::vector<std::string> lines;
    if (!readLines(path, lines)) return r.fail("cannot read the file");
    for (const std::string& text : lines) {
        ++r.line;
        const std::vector<std::string> w = words(text);
        if (w.empty()) continue;
        // continent N "Name" first last bonus B entries a b c colour r g b at x y
        if (w[0] != "continent" || w.size() < 8) return r.fail("expected a continent line");
        Continent c;
        c.name = w[2];
        if (!toInt(w[1], c.number) || !toInt(w[3], c.first) || !toInt(w[4], c.last))
            return r.fail("bad continent numbers");
        size_t i = 5;
        while (i < w.size()) {
            const std::string& key = w[i++];
            if (key == "bonus") {
                if (i >= w.size() || !toInt(w[i++], c.bonus)) return r.fail("bad bonus");
            } else if (key == "entries") {
                int v = 0;
                // Reads numbers until a word that is not a number. That word is then read as the
                // next field key, so entries can be followed directly by other fields.
                while (i < w.size() && toInt(w[i], v)) {
                    c.entries.push_back(v);
                    ++i;
                }
            } else if (key == "colour") {
                // colour takes exactly the next three words, and each must be a number.
                for (int k = 0; k < 3; ++k)
                    if (i >= w.size() || !toInt(w[i++], c.colour[static_cast<size_t>(k)]))
                        return r.fail("bad colour");
            } else if (key == "at") {
                Pt p;
                if (i >= w.size() || !toPoint(w[i++], p)) return r.fail("bad name position");
                c.namePos = p;
            } else {
                return r.fail("unknown continent field '" + key + "'");
            }
        }
        // Continents are kept in file order with their numbers as given.
        world.continents.push_back(c);
    }
    return true;
}

bool readTexts(const std::string& path, World& world, Reader& r) {
    std::vector<std::string> lines;
    if (!readLines(path, lines)) return r.fail("cannot read the file");
    for (const std::string& text : lines) {
        ++r.line;
        const std::vector<std::string> w = words(text);
        if (w.empty()) continue;
        if (w[0] == "victory") {
            // victory LANGUAGE WIDTH HEIGHT "band 1" "band 2" "band 3"
            VictoryText v;
            int lang = 0;
            if (w.size() != 7 || !toInt(w[1], lang) || !toInt(w[2], v.width) ||
                !toInt(w[3], v.height))
                return r.fail("victory needs a language, a size and three lines");
            v.lines = {w[4], w[5], w[6]};
            // A second victory line for the same language replaces the first.
            world.victory[lang] = v;
        } else if (w[0] == "splash") {
            // Each splash line replaces the earlier words, so the last one wins.
            world.splash.assign(w.begin() + 1, w.end());
        } else {
            return r.fail("unknown keyword '" + w[0] + "'");
        }
    }
    return true;
}

} // namespace

// Reads the map, then the continents, then the texts, and stops at the first failure. world keeps
// whatever was read before that point.
bool readWorld(const std::string& dataDir, World& world, std::string& error) {
    Reader r;
    r.file = dataDir + "/world.txt";
    if (!readMap(r.file, world, r)) {
        error = r.error;
        return false;
    }
    // A fresh Reader restarts the line count at 0 and clears the error for each file, so messages
    // name the right place.
    r = Reader{dataDir + "/continents.txt", 0, {}};
    if (!readContinents(r.file, world, r)) {
        error = r.error;
        return false;
    }
    r = Reader{dataDir + "/texts.txt", 0, {}};
    if (!readTexts(r.file, world, r)) {
        error = r.error;
        return false;
    }
    return true;
}

} // namespace mapgen
