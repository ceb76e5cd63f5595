// Writes the star-cloud layouts of the server templates, the PvP and instance zones, and every galaxy's layout of
// suns and planets, from fixed seeds, into the folder it is given (laid out like a feature's content folder).
//
// Galaxies sit on an odd-q hex grid; their scene positions follow a flat hex layout of kHexSize with a little jitter.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr float kHexSize = 10;
constexpr int kSide = 61; // columns and rows of a star cloud: odd, at most 145
constexpr int kCloudRadius = 13;
constexpr int kPvPZone = 10001;
constexpr int kInstanceZone = 30000;
constexpr int kZoneRadius = 2;
// The most bodies in one galaxy, belt and ruins included; the loops in GalaxyXml stop early enough
// to leave room for those two.
constexpr int kMaxBodies = 31;

// A hex in axial coordinates, with s derived so that the three sum to zero. Distances and ranges
// use these, while names and the written files use column and row.
struct Hex {
    int q, r;
    int s() const { return -q - r; }
    int col() const { return q; }
    // Odd columns sit half a hex lower or higher than even ones, which this undoes. q - (q & 1) is
    // even for negative q too, so the division is exact: q = -1, r = 0 gives row -1.
    int row() const { return r + (q - (q & 1)) / 2; }
    std::string name() const { return fmt::format("{}_{}", col(), row()); }
    // Orders by q, then r. Sets of hexes and the numbering of galaxies depend on it.
    bool operator<(const Hex& o) const { return std::pair(q, r) < std::pair(o.q, o.r); }
    bool operator==(const Hex& o) const = default;
};

// The inverse of col() and row(): column -1, row -1 becomes q = -1, r = 0.
Hex FromOffset(int col, int row) { return {col, row - (col - (col & 1)) / 2}; }

int Distance(const Hex& a, const Hex& b) {
    // A step to a neighbour changes two of the three coordinates by one, so the sum counts each
    // step twice.
    return (std::abs(a.q - b.q) + std::abs(a.r - b.r) + std::abs(a.s() - b.s())) / 2;
}

std::vector<Hex> Range(const Hex& center, int radius) {
    std::vector<Hex> hexes;
    for (int dq = -radius; dq <= radius; ++dq) {
        // The limits on dr also keep the third coordinate within the radius, which makes a hexagon
        // instead of a rhombus. Radius 1 gives 7 hexes, radius 2 gives 19 and radius 3 gives 37.
        for (int dr = std::max(-radius, -dq - radius); dr <= std::min(radius, -dq + radius); ++dr) {
            hexes.push_back({center.q + dq, center.r + dr});
        }
    }
    return hexes;
}

/// A generator whose numbers are the same on every machine.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_Engine(seed) {}
    // The upper 24 bits fit a float exactly, so the result is at least 0 and below 1. The standard
    // fixes the output of mt19937 but not that of its distributions, hence the arithmetic by hand.
    float Unit() { return float(m_Engine() >> 8) / float(1 << 24); }
    float Range(float low, float high) { return low + (high - low) * Unit(); }
    // From 0 to end - 1; end must be above zero.
    int Below(int end) { return int(m_Engine() % uint32_t(end)); }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(int(items.size()))];
    }

private:
    std::mt19937 m_Engine;
};

// Makes up names and remembers those given out, so that one instance does not repeat itself. Each
// name depends on all the calls before it.
class Names {
public:
    explicit Names(uint32_t seed) : m_Dice(seed) {}

    std::string Next() {
        static const std::vector<std::string> first = {"Ar",  "Vel", "Cor", "Ith", "Sel", "Nor", "Kae", "Tal",
                                                       "Or",  "Zen", "Lys", "Mir", "Ves", "Qua", "Dra", "Eos",
                                                       "Hal", "Syl", "Tor", "Ula", "Xan", "Rho", "Bel", "Cyr"};
        static const std::vector<std::string> middle = {"a", "e", "i", "o", "u", "ae", "io", "ar", "en", "ith"};
        static const std::vector<std::string> last = {"nis", "ron", "thea", "lix",  "dor",  "vane", "ra",  "mon",
                                                      "sis", "tus", "lan",  "phor", "dris", "gal",  "vex", "nar"};
        // A name already used is thrown away and drawn anew. The parts allow at most 24 x 11 x 16
        // x 8 = 33792 names, and the loop needs one of them to be free.
        for (;;) {
            std::string name =
                m_Dice.Pick(first) + (m_Dice.Below(3) == 0 ? m_Dice.Pick(middle) : "") + m_Dice.Pick(last);
            if (m_Dice.Below(4) == 0) name += fmt::format(" {}", "ABCDEFG"[m_Dice.Below(7)]);
            if (m_Used.insert(name).second) return name;
        }
    }

private:
    Dice m_Dice;
    std::set<std::string> m_Used;
};

struct Galaxy {
    Hex hex;
    float x = 0, z = 0;
    std::string sysName;
    int pvpID = 0, instanceID = 0, isPVPGate = 0;
    // Indices into the galaxies of the same cloud, so that list must keep its order once links
    // exist.
    std::vector<int> neighbours;
};

struct Cloud {
    int k = 0;
    bool pvp = false, instance = false;
    std::vector<Galaxy> galaxies;
    std::vector<Hex> taskNodes;
};

void Place(Galaxy& galaxy, Dice& dice, float jitter) {
    // Neighbouring columns are 15 apart and the hexes of a column 17.32, so the centres of
    // touching hexes are 17.32 apart in all six directions.
    const float x = kHexSize * 1.5f * float(galaxy.hex.q);
    const float z = kHexSize * (0.8660254f * float(galaxy.hex.q) + 1.7320508f * float(galaxy.hex.r));
    // Jitter goes on before rounding to hundredths. Both numbers are drawn even for a jitter of 0.
    galaxy.x = std::round((x + dice.Range(-jitter, jitter)) * 100) / 100;
    galaxy.z = std::round((z + dice.Range(-jitter, jitter)) * 100) / 100;
}

void Connect(Cloud& cloud, int a, int b) {
    auto& na = cloud.galaxies[a].neighbours;
    auto& nb = cloud.galaxies[b].neighbours;
    // Links go both ways, and a link to itself or a second one between the same pair is ignored,
    // so callers need not check.
    if (a == b || std::find(na.begin(), na.end(), b) != na.end()) return;
    na.push_back(b);
    nb.push_back(a);
}

/// Links each galaxy to its nearest, then joins whatever pieces are left by their closest pair.
void Link(Cloud& cloud, int reach, int most) {
    const int count = int(cloud.galaxies.size());
    for (int a = 0; a < count; ++a) {
        std::vector<int> near;
        for (int b = 0; b < count; ++b) {
            if (b != a && Distance(cloud.galaxies[a].hex, cloud.galaxies[b].hex) <= reach) near.push_back(b);
        }
        // Nearest first, with the lower index winning a tie, so the order does not depend on how
        // the library sorts equals.
        std::sort(near.begin(), near.end(), [&](int x, int y) {
            return std::pair(Distance(cloud.galaxies[a].hex, cloud.galaxies[x].hex), x) <
                   std::pair(Distance(cloud.galaxies[a].hex, cloud.galaxies[y].hex), y);
        });
        for (int i = 0; i < int(near.size()) && int(cloud.galaxies[a].neighbours.size()) < most; ++i) {
            // A galaxy stops choosing at its limit, but may be chosen while it has no more than
            // that. With a limit of 3, being chosen can bring it to 4.
            if (int(cloud.galaxies[near[i]].neighbours.size()) < most + 1) Connect(cloud, a, near[i]);
        }
    }
    for (;;) {
        // Marks with 0 what can be reached from galaxy 0; the rest keep -1. The cloud must hold at
        // least one galaxy.
        std::vector<int> piece(count, -1);
        std::vector<int> stack{0};
        piece[0] = 0;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            for (int next : cloud.galaxies[at].neighbours) {
                if (piece[next] < 0) {
                    piece[next] = 0;
                    stack.push_back(next);
                }
            }
        }
        // The closest pair with one end inside the reached piece and one outside. It is linked
        // whatever the limits say, and the search then starts over, since that link may bring in a
        // whole group.
        int bestA = -1, bestB = -1, best = 1 << 30;
        for (int a = 0; a < count; ++a) {
            if (piece[a] != 0) continue;
            for (int b = 0; b < count; ++b) {
                if (piece[b] == 0) continue;
                const int d = Distance(cloud.galaxies[a].hex, cloud.galaxies[b].hex);
                if (d < best) best = d, bestA = a, bestB = b;
            }
        }
        // No pair means that nothing is left outside, so the cloud is connected.
        if (bestA < 0) return;
        Connect(cloud, bestA, bestB);
    }
}

Cloud ServerCloud(int templateNumber, uint32_t seed) {
    Dice dice(seed);
    Cloud cloud{.k = templateNumber};
    const Hex newbie = FromOffset(-1, -1);
    const Hex pvpCentre = FromOffset(8, -4);
    const Hex instanceCentre = FromOffset(-10, 6);
    std::set<Hex> blocked;
    // Keeps galaxies off the newbie hex and its six neighbours, and off the space round both
    // zones. The zones' own centres are blocked too, so the candidates cannot add them again.
    for (const Hex& hex : Range(newbie, 1)) blocked.insert(hex);
    for (const Hex& hex : Range(pvpCentre, kZoneRadius + 1)) blocked.insert(hex);
    for (const Hex& hex : Range(instanceCentre, kZoneRadius + 1)) blocked.insert(hex);

    // The zones' centres first, then galaxies spread at least two hexes apart.
    Galaxy pvp{.hex = pvpCentre, .pvpID = kPvPZone, .isPVPGate = 1};
    Galaxy instance{.hex = instanceCentre, .instanceID = kInstanceZone, .isPVPGate = 1};
    // The two centres stay at indices 0 and 1, which the sort below skips, so their names end in
    // _1 and _2.
    cloud.galaxies = {pvp, instance};
    std::vector<Hex> candidates = Range({0, 0}, kCloudRadius);
    // A shuffle by hand with our own dice, because the draws of std::shuffle differ between
    // libraries.
    for (size_t i = candidates.size(); i > 1; --i) std::swap(candidates[i - 1], candidates[dice.Below(int(i))]);
    for (const Hex& hex : candidates) {
        if (blocked.contains(hex)) continue;
        const bool crowded = std::any_of(cloud.galaxies.begin(), cloud.galaxies.end(), [&](const Galaxy& g) {
            // Ordinary galaxies may not touch, and a zone's centre keeps them at least 4 hexes
            // away.
            return Distance(g.hex, hex) < (g.pvpID || g.instanceID ? kZoneRadius + 2 : 2);
        });
        if (!crowded) cloud.galaxies.push_back({.hex = hex});
    }
    // Number the galaxies by their place, so that names do not depend on the order they were found in.
    std::sort(cloud.galaxies.begin() + 2, cloud.galaxies.end(),
              [](const Galaxy& a, const Galaxy& b) { return a.hex < b.hex; });
    for (size_t i = 0; i < cloud.galaxies.size(); ++i) {
        cloud.galaxies[i].sysName = fmt::format("{}_{}", templateNumber, i + 1);
        Place(cloud.galaxies[i], dice, kHexSize * 0.15f);
    }
    // The zones' centres have no galaxy within the reach of 3, so their links come from the
    // joining step.
    Link(cloud, 3, 3);
    cloud.taskNodes.push_back(newbie);
    return cloud;
}

/// The gate at the centre, the ring of galaxies beside it, and the outer ring; neighbouring hexes are linked.
Cloud PvPZone(uint32_t seed) {
    Dice dice(seed);
    Cloud cloud{.k = kPvPZone, .pvp = true};
    for (const Hex& hex : Range({0, 0}, kZoneRadius)) cloud.galaxies.push_back({.hex = hex});
    std::sort(cloud.galaxies.begin(), cloud.galaxies.end(), [](const Galaxy& a, const Galaxy& b) {
        // By ring, then by place: the gate is index 0, the inner ring 1 to 6 and the outer ring 7
        // to 18.
        return std::pair(Distance(a.hex, {0, 0}), a.hex) < std::pair(Distance(b.hex, {0, 0}), b.hex);
    });
    cloud.galaxies[0].isPVPGate = 1;
    for (size_t i = 0; i < cloud.galaxies.size(); ++i) {
        cloud.galaxies[i].sysName = fmt::format("{}_{}", kPvPZone, i + 1);
        Place(cloud.galaxies[i], dice, 0);
    }
    const int count = int(cloud.galaxies.size());
    for (int a = 0; a < count; ++a) {
        // Starting after a visits each pair once.
        for (int b = a + 1; b < count; ++b) {
            if (Distance(cloud.galaxies[a].hex, cloud.galaxies[b].hex) == 1) Connect(cloud, a, b);
        }
    }
    return cloud;
}

/// A short chain of galaxies from the gate, for the instance's story.
Cloud InstanceZone(uint32_t seed) {
    Dice dice(seed);
    Cloud cloud{.k = kInstanceZone, .instance = true};
    const std::array<Hex, 5> chain = {Hex{0, 0}, Hex{1, -1}, Hex{2, -1}, Hex{2, -2}, Hex{1, -2}};
    for (size_t i = 0; i < chain.size(); ++i) {
        Galaxy galaxy{.hex = chain[i], .isPVPGate = i == 0 ? 1 : 0};
        galaxy.sysName = fmt::format("{}_{}", kInstanceZone, i + 1);
        Place(galaxy, dice, 0);
        cloud.galaxies.push_back(galaxy);
    }
    // Links follow the chain alone. The second and the last hex touch as well, but get no link.
    for (int i = 1; i < int(chain.size()); ++i) Connect(cloud, i - 1, i);
    return cloud;
}

std::string CloudXml(const Cloud& cloud) {
    std::string xml = fmt::format("<map><Q>{}</Q><R>{}</R><K>{}</K><isPvPLayout>{}</isPvPLayout>"
                                  "<isInstanceLayout>{}</isInstanceLayout><nodes>",
                                  cloud.pvp || cloud.instance ? 7 : kSide, cloud.pvp || cloud.instance ? 7 : kSide,
                                  cloud.k, cloud.pvp ? 1 : 0, cloud.instance ? 1 : 0);
    for (const Galaxy& galaxy : cloud.galaxies) {
        std::string list;
        // Neighbours are listed by column and row, not by sysName: the second galaxy of the
        // instance chain lists "0_0|2_0".
        for (int n : galaxy.neighbours) list += (list.empty() ? "" : "|") + cloud.galaxies[n].hex.name();
        xml +=
            fmt::format("<StarNode><sysName>{}</sysName><col>{}</col><row>{}</row><x>{}</x><z>{}</z><pvpID>{}</pvpID>"
                        "<isPVPGate>{}</isPVPGate><instanceID>{}</instanceID><nodeList>{}</nodeList></StarNode>",
                        galaxy.sysName, galaxy.hex.col(), galaxy.hex.row(), galaxy.x, galaxy.z, galaxy.pvpID,
                        galaxy.isPVPGate, galaxy.instanceID, list);
    }
    xml += "</nodes><TaskNodes>";
    for (const Hex& task : cloud.taskNodes) {
        xml += fmt::format("<TaskNode><col>{}</col><row>{}</row></TaskNode>", task.col(), task.row());
    }
    return xml + "</TaskNodes></map>\n";
}

// One body of a galaxy, numbered from 1 in the order of the list. The parent is the id of a moon's
// planet, and 0 for the others. GalaxyXml fills the fields by position, so their order here must
// match its lists.
struct Body {
    int id, type, subtype, param, parent, color, sourcetype, sourcenum, flag;
    std::string name;
    float x, z, circle;
};

/// A sun and its planets, moons and belts; the sun comes first.
std::string GalaxyXml(const std::string& systemID, const std::string& galaxyName, int zone, uint32_t seed) {
    Dice dice(seed);
    std::vector<Body> bodies;
    const int sunKind = 1 + dice.Below(3);
    bodies.push_back({1, 1, sunKind, 0, 0, 1 + dice.Below(4), 0, 0, 0, galaxyName, 0, 0, dice.Range(90, 150)});
    const int planets = 4 + dice.Below(6);
    float orbit = 320;
    // A planet is added with at most 27 bodies present, making 28, and a moon with at most 28,
    // making 29. Belt and ruins then bring the list to 31 at the most.
    for (int p = 0; p < planets && int(bodies.size()) < kMaxBodies - 3; ++p) {
        // Each orbit lies 140 to 260 outside the last, so the first planet is 460 to 580 from the
        // sun.
        orbit += dice.Range(140, 260);
        const float angle = dice.Range(0, 6.2831855f);
        const int id = int(bodies.size()) + 1;
        const int resource = 1 + dice.Below(4);
        bodies.push_back({id, 2, 1 + dice.Below(5), 1 + dice.Below(3), 0, 1 + dice.Below(4), resource,
                          1000 * (1 + dice.Below(5)), dice.Below(4) == 0 ? 1 : 0,
                          fmt::format("{} #{}#", galaxyName, p + 1), std::round(orbit * std::cos(angle)),
                          std::round(orbit * std::sin(angle)), dice.Range(24, 60)});
        // A copy, because adding moons can move the list's storage and leave a reference dangling.
        const Body planet = bodies.back();
        // Up to two moons. The count runs down, so of two the one ending in b is written before
        // the one ending in a.
        for (int m = dice.Below(3); m > 0 && int(bodies.size()) < kMaxBodies - 2; --m) {
            const float around = dice.Range(0, 6.2831855f);
            // Measured from the planet's circle, so the moon's centre stays at least 40 outside
            // it.
            const float reach = planet.circle + dice.Range(40, 90);
            bodies.push_back({int(bodies.size()) + 1, 5, 1, 1 + dice.Below(3), planet.id, 1 + dice.Below(4), 0, 0, 0,
                              fmt::format("{} #{}#-{}", galaxyName, p + 1, "abc"[m - 1]),
                              std::round(planet.x + reach * std::cos(around)),
                              std::round(planet.z + reach * std::sin(around)), dice.Range(8, 16)});
        }
    }
    // Beyond the last planet, with the system's outer limit another 200 further out.
    const float belt = orbit + 220;
    const float beltAngle = dice.Range(0, 6.2831855f);
    bodies.push_back({int(bodies.size()) + 1, 3, 1, 0, 0, 1, 2, 3000, 1, galaxyName + " Belt",
                      std::round(belt * std::cos(beltAngle)), std::round(belt * std::sin(beltAngle)), 40});
    // There are at least four planets, so orbit is no less than 320 + 4 x 140 = 880 and the range
    // is in order.
    const float ruin = dice.Range(420, orbit);
    const float ruinAngle = dice.Range(0, 6.2831855f);
    bodies.push_back({int(bodies.size()) + 1, 4, 1, 0, 0, 1, 0, 0, 0, galaxyName + " Ruins",
                      std::round(ruin * std::cos(ruinAngle)), std::round(ruin * std::sin(ruinAngle)), 30});

    std::string xml = fmt::format("<system><system_id>{}</system_id><k>{}</k><system_name>{}</system_name>"
                                  "<maxcircle>{}</maxcircle>",
                                  systemID, zone, galaxyName, std::round(belt + 200));
    // The body's x and z are written as col and row; here these are scene distances, not places on
    // the hex grid.
    for (const Body& b : bodies) {
        xml += fmt::format(
            "<node><id>{}</id><type>{}</type><subtype>{}</subtype><param>{}</param><parent>{}</parent>"
            "<color>{}</color><sourcetype>{}</sourcetype><sourcenum>{}</sourcenum>"
            "<system_name>{}</system_name><col>{}</col><row>{}</row><circle>{:.1f}</circle><flag>{}</flag></node>",
            b.id, b.type, b.subtype, b.param, b.parent, b.color, b.sourcetype, b.sourcenum, b.name, b.x, b.z, b.circle,
            b.flag);
    }
    return xml + "</system>\n";
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // Binary mode keeps the line ends the same on all systems, and an existing file is replaced.
    std::ofstream(file, std::ios::binary) << text;
}

void WriteGalaxies(const fs::path& folder, const Cloud& cloud, Names& names, uint32_t seed) {
    for (const Galaxy& galaxy : cloud.galaxies) {
        // Each galaxy takes the next seed and the next name, so its layout depends on its position
        // in the cloud.
        Write(folder / (galaxy.sysName + ".xml"), GalaxyXml(galaxy.sysName, names.Next(), cloud.k, seed++));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: {} FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path root = fs::path(argv[1]) / "xmls";
    // Shared by all the clouds, so names do not repeat between them. A change in the number or
    // order of galaxies written earlier renames those that follow.
    Names names(7);
    const std::pair<int, uint32_t> templates[] = {{7301, 101}, {7302, 202}};
    for (const auto& [number, seed] : templates) {
        const Cloud cloud = ServerCloud(number, seed);
        Write(root / "bundle_s_starcloud" / fmt::format("{}.xml", number), CloudXml(cloud));
        const fs::path galaxies = root / fmt::format("bundle_s_{}", number);
        // The seeds count up from 101000 and 202000. A cloud has fewer galaxies than the 547 hexes
        // of its range, so the runs do not meet.
        WriteGalaxies(galaxies, cloud, names, seed * 1000);
        // One more galaxy, which is not a node of the cloud. It has a fixed name that does not
        // pass through the shared list, and the seed just below the template's run, such as
        // 100999.
        Write(galaxies / fmt::format("{}_5_1.xml", number),
              GalaxyXml(fmt::format("{}_5_1", number), "Cradle", number, seed * 1000 - 1));
    }
    const Cloud pvp = PvPZone(303);
    Write(root / "bundle_s_starcloud" / fmt::format("{}.xml", kPvPZone), CloudXml(pvp));
    WriteGalaxies(root / "bundle_s_pvp", pvp, names, 303000);
    const Cloud instance = InstanceZone(404);
    Write(root / "bundle_s_starcloud" / fmt::format("{}.xml", kInstanceZone), CloudXml(instance));
    WriteGalaxies(root / "bundle_s_instance", instance, names, 404000);
    return 0;
}
