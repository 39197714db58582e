// Codes that cross the host's interfaces as plain integers. The component and
// the hosts name them through these enums and pass to_code(...) where an
// interface member takes the integer.
//
// The variable class flags, the status-class flags and the output kinds are
// the variable recipe's own (pelmora::ClassFlag, StatusClassFlag, OutputKind).
#pragma once

#include <type_traits>

#include "platform/com.h"

// Kind of an item, as a reference names it (IDDReference.Kind).
enum class DDItemKind : LONG {
    Variable = 0,
    Command = 1,
    Menu = 2,
    EditDisplay = 3,
    Method = 4,
    RefreshRelation = 5,
    UnitRelation = 6,
    WriteAsOneRelation = 7,
    ItemArray = 8,
    Collection = 9,
};

// IDDVarType.TypeCode; 1, 9 and 10 have no type here.
enum class DDVarTypeCode : LONG {
    Float = 0,
    Integer = 2,
    Unsigned = 3,
    Enumerated = 4,
    BitEnumerated = 5,
    Index = 6,
    Ascii = 7,
    PackedAscii = 8,
    Date = 11,
};

// Index of IDDVariable.Handling.
enum class DDHandlingFlag : LONG { Write = 0, Read = 1 };

// IDDCommand.Operation.
enum class DDCommandOperation : LONG { READ = 0, WRITE = 1, COMMAND = 2 };

// IDDResponseCode.Type.
enum class DDResponseCodeType : LONG {
    SUCCESS = 0,
    DATA_ENTRY_WARNING = 1,
    MISC_WARNING = 2,
    DATA_ENTRY_ERROR = 3,
    MODE_ERROR = 4,
    PROCESS_ERROR = 5,
    MISC_ERROR = 6,
};

// IDDDataItem.ItemType: a constant byte, or a variable named by a reference.
enum class DDDataItemType : LONG { Constant = 0, Reference = 1 };

// Index of IDDMenuItem.Qualifier.
enum class DDMenuQualifier : LONG { DisplayValue = 0, ReadOnly = 1 };

// Index of IDDOutputStatus.Flag.
enum class DDOutputFlag : LONG { Manual = 0, Bad = 1 };

// The integer an interface member takes for a code.
template <class E>
requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> to_code(E e)
{
    return static_cast<std::underlying_type_t<E>>(e);
}
