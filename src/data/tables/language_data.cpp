/*
 * Ties languages and column names to the text members of `LanguageData` through member pointers,
 * so that callers can read or write a text without a switch of their own. One function goes from a
 * language to its member, the other lists the members with their names.
 */
#include "data/tables/language_data.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace KVRT {

LanguageData::Field LanguageData::FieldOf(LanguageType language) {
    switch (language) {
        case LanguageType::Korean: return &LanguageData::korean;
        case LanguageType::Japanese: return &LanguageData::japanese;
        case LanguageType::ChineseSimplified: return &LanguageData::chineseSimplified;
        case LanguageType::ChineseTraditional: return &LanguageData::chineseTraditional;
        case LanguageType::Russian: return &LanguageData::russian;
        case LanguageType::Portuguese: return &LanguageData::portuguese;
        case LanguageType::Spanish: return &LanguageData::spanish;
        case LanguageType::German: return &LanguageData::german;
        case LanguageType::French: return &LanguageData::french;
        case LanguageType::Turkish: return &LanguageData::turkish;
        case LanguageType::Italian: return &LanguageData::italian;
        case LanguageType::Indonesian: return &LanguageData::indonesian;
        case LanguageType::Thai: return &LanguageData::thai;
        case LanguageType::Vietnamese: return &LanguageData::vietnamese;
        case LanguageType::Arabic: return &LanguageData::arabic;
        // `English` has no case of its own and lands here together with `Max` and numbers outside
        // the enum, so the result is never a null member pointer.
        default: return &LanguageData::english;
    }
}

// The order is that of the `BOOST_DESCRIBE_STRUCT` list in the header. `LocalizationDatabase`
// stores its cells in this order without names, so reordering that list would load stored texts
// into the wrong languages.
std::vector<LanguageData::NamedField> LanguageData::Fields() {
    std::vector<NamedField> fields;
    boost::mp11::mp_for_each<boost::describe::describe_members<LanguageData, boost::describe::mod_public>>(
        [&](auto member) {
            fields.push_back({member.name, member.pointer});
        });
    return fields;
}

} // namespace KVRT
