#include "mibdefs/Oid_snmpengine.h"
