// Reading a built command from its snapshot: each data item as one short
// line, the lists of its transactions, and its response codes.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "hostsim/hostsim.h"
#include "tests/variables/host_snapshot.h"

namespace pelmora_test {

// The name a reference's label ends with: `DDReference#7 Variable "tag"` gives "tag".
inline std::string referenced_name(const std::string& label)
{
    const std::size_t open = label.find('"');
    if (open == std::string::npos || label.back() != '"') return label;
    return label.substr(open + 1, label.size() - open - 2);
}

// One data item: "#254" for a constant; else the variable's name ("-" when
// it has no reference), then " &F8" for a mask, " INFO", " INDEX". Whatever
// an item of its kind must not carry, or lacks, is spelled out.
inline std::string item_summary(const hostsim::Node& item)
{
    const std::string type = text(item, {"ItemType"});
    std::string line;
    if (type == "0") {
        const std::string value = text(item, {"Constant"});
        line = value.starts_with("I2:") ? "#" + value.substr(3) : "#?" + value;
        for (const char* extra : {"Mask", "Reference", "IsInfo", "IsIndex"})
            if (member(item, extra)) line += std::string(" +") + extra;
        return line;
    }
    if (type != "1") return "ItemType " + type;
    const hostsim::Node* reference = member(item, "Reference");
    line = reference && reference->text != "Nothing" ? referenced_name(reference->text) : "-";
    const std::string mask = text(item, {"Mask"});
    if (mask == std::string(absent)) {
        line += " mask?";
    } else if (mask != "0") {
        char hex[16];
        std::snprintf(hex, sizeof hex, " &%lX", std::stol(mask));
        line += hex;
    }
    if (text(item, {"IsInfo"}) == "True") line += " INFO";
    if (text(item, {"IsIndex"}) == "True") line += " INDEX";
    if (member(item, "Constant")) line += " +Constant";
    return line;
}

inline std::vector<std::string> item_summaries(const hostsim::Node* list)
{
    std::vector<std::string> out;
    if (!list) return {"<no list>"};
    for (const auto& [position, item] : list->members) out.push_back(item_summary(item));
    return out;
}

// One response code: "8 2 Update fail|fr|...|help=" with value, type, text and help.
inline std::string code_summary(const hostsim::Node& code)
{
    return text(code, {"Value"}) + " " + text(code, {"Type"}) + " " + text(code, {"Description"}) +
           " help=" + text(code, {"Help"});
}

inline std::vector<std::string> code_summaries(const hostsim::Node& command)
{
    std::vector<std::string> out;
    const hostsim::Node* codes = member(command, "ResponseCodes");
    if (!codes) return {"<no list>"};
    for (const auto& [position, code] : codes->members) out.push_back(code_summary(code));
    return out;
}

}  // namespace pelmora_test
