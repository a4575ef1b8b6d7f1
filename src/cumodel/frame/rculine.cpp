/*
 * Holds the table of file types and splits response-file lines into a name and a type. One parser,
 * split, returns a Fault instead of acting on it; rculine turns that into a stop, and rcusplit
 * into false for callers that only want to look.
 */
#include "cumodel/frame/rculine.h"

#include "cumodel/frame/cumsg.h"

namespace cu {

namespace {

// Each row ties both keywords to the member of Files that receives the name. Rows must stay
// contiguous and in static storage: rcutype hands out pointers into the table, and inputof
// subtracts its start to get an index.
constexpr RcuType types[] = {
    {"ccu", "CUControl", &Files::fnccu, "  Control filename = "},
    {"str", "Structure", &Files::fnstr, "  Structure filename = "},
    {"cli", "ClimateStation", &Files::fncli, " Climate Station filename = "},
    {"kbc", "Blaney-Criddle_CropCoefficient", &Files::fnkbc, "  Blaney-Criddle Crop Coefficient filename = "},
    {"cds", "CropDistribution_Yearly", &Files::fncds, "  Crop Distribution filename = "},
    {"tmp", "MeanTemperature_Monthly", &Files::fntmp, "  Temperature Data filename = "},
    {"ppt", "Precipitation_Monthly", &Files::fnppt, "  Precipitation Data filename = "},
    {"fd", "FrostDate_Yearly", &Files::fnfd, "  Frost Date Data filename = "},
    {"cch", "CropCharacteristic", &Files::fncch, "  Crop Characteristic filename = "},
    {"ddh", "Diversion_Historic_Monthly", &Files::fnddh, "  Monthly Historic Diversion filename = "},
    {"pvh", "Well_Historic_Monthly", &Files::fnpvh, "  Historic Pumping filename = "},
    {"ipy", "IrrigationParameter_Yearly", &Files::fnipy, "  Irrigation Parameter filename = "},
    {"ddr", "Diversion_Right", &Files::fnddr, "  Diversion Rights filename = "},
    {"oth", "OtherUses", &Files::fnoth, "  Other Use filename = "},
    {"dla", "DelayAssignment", &Files::fndla, "  Delay Assignment filename = "},
    {"dly", "DelayTable_Monthly", &Files::fndly, "  Delay Pattern filename = "},
    {"adm", "AdministrationDate_Monthly", &Files::fnadm, "  Monthly Administration Data filename = "},
    {"ddd", "Diversion_Historic_Daily", &Files::fnddd, "  Historic Daily Diversion filename = "},
    {"add", "AdministrationDate_Daily", &Files::fnadd, "  Daily Administration Data filename = "},
    {"kpm", "Penman_CropCoefficient", &Files::fnkpm, "  Penmon Monteith Crop Coefficient filename = "},
    {"kmh", "ModifiedHargreaves_CropCoefficient", &Files::fnkmh,
     "  Modified Hargreaves Crop Cofficient filename = "},
    {"dra", "Drain_Historic_Monthly", &Files::fndra, "  Historic Drain Data filename = "},
    {"tmx", "MaxTemperature_Daily", &Files::fntmx, "  Daily Maximum Temperature Data filename = "},
    {"tmn", "MinTemperature_Daily", &Files::fntmn, "  Daily Minimum Temperature Data filename = "},
    {"pdy", "Precipitation_Daily", &Files::fnpdy, "  Daily Precipitation Data filename = "},
    {"sol", "SolarRadiation_Daily", &Files::fnsol, "  Daily Solar Radiation Data filename = "},
    {"vap", "VaporPressure_Daily", &Files::fnvap, "  Daily Vapor Pressure Data filename = "},
    {"wnd", "Wind_Daily", &Files::fnwnd, "  Daily Wind Data filename = "},
    {"gis", "GeographicInformation", &Files::fngis, "  GIS Information filename = "},
};
// Adding or removing a row means changing this count and the one stated in the header.
static_assert(std::size(types) == 29);

// The text between its first and last non-blank character.
std::string_view strip(std::string_view s) {
    const std::size_t b = s.find_first_not_of(' ');
    // An all-blank text must leave here, as b would not be a valid start for substr. Only blanks
    // are stripped; a tab counts as text.
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

std::span<const RcuType> rcutypes() { return types; }

const RcuType* rcutype(std::string_view type) {
    // The match is case-sensitive and takes no surrounding blanks, so callers trim first.
    for (const RcuType& t : types)
        if (type == t.key || type == t.name) return &t;
    return nullptr;
}

namespace {

// A line that is of neither sound form: what is wrong, and the text in
// question.
struct Fault {
    // Null means the line was split without a problem.
    const char* problem = nullptr;
    // A view into the caller's line, valid only while that line is unchanged.
    std::string_view text;
    bool shown = true;  // the text is shown after the problem
};

// Tries the forms in a fixed order: comment, then "=", then comma. A line holding both signs is
// therefore read as type = name, and commas stay part of the text. On a fault, name and type are
// left untouched.
Fault split(std::string_view line, Fname& name, io::Text<60>& type) {
    // Characters past lenfn are dropped before any parsing, so a sign out there has no effect.
    std::string_view s = line.substr(0, std::min(line.size(), std::size_t(lenfn)));
    const std::size_t hash = s.find('#');
    // Only a "#" in the first column makes a comment line. With a blank before it, the cut below
    // leaves just blanks, and the line ends up with a blank type.
    if (hash == 0) {
        type = "comment_line";
        name = "";
        return {};
    }
    // The cut ignores quotes: a "#" inside a quoted name also ends the line.
    if (hash != std::string_view::npos) s = s.substr(0, hash);

    // The first "=" divides the line, so "str = a=b.str" gives the name "a=b.str".
    if (const std::size_t eq = s.find('='); eq != std::string_view::npos) {
        const std::string_view before = s.substr(0, eq), after = s.substr(eq + 1);
        const std::string_view t = strip(before);
        if (t.size() < 2) return {"invalid file type string:", before};
        std::string_view n = strip(after);
        // Each quote is removed on its own, without needing its partner. Blanks just inside the
        // quotes survive, because stripping is already done.
        if (!n.empty() && n.front() == '"') n.remove_prefix(1);
        if (!n.empty() && n.back() == '"') n.remove_suffix(1);
        // Measured after the quotes are gone, so "a" in quotes is too short; the message still
        // shows the raw text after the sign.
        if (n.size() < 2) return {"invalid file name string:", after};
        type = t;
        name = n;
        return {};
    }

    if (const std::size_t comma = s.find(','); comma != std::string_view::npos) {
        const std::string_view after = s.substr(comma + 1);
        const std::size_t b = after.find_first_not_of(' ');
        if (b == std::string_view::npos) return {"missing filename after comma in response (rcu) file", {}, false};
        name = s.substr(0, comma);  // leading blanks kept
        // The type ends at the next blank: "x.str, str old" gives "str". Without a blank, find
        // returns npos and substr clips the huge count to the end of the text.
        type = after.substr(b, after.find(' ', b) - b);
        return {};
    }

    type = "";
    name = "";
    return {};
}

}  // namespace

void rculine(std::string_view line, Fname& name, io::Text<60>& type) {
    const Fault f = split(line, name, type);
    if (!f.problem) return;
    if (!f.shown) custop({f.problem});
    custop({f.problem, f.text});
}

bool rcusplit(std::string_view line, Fname& name, io::Text<60>& type) {
    const Fault f = split(line, name, type);
    if (!f.problem) return true;
    // split wrote nothing on a fault, so values from an earlier line would remain without this.
    name = "";
    type = "";
    return false;
}

}  // namespace cu
