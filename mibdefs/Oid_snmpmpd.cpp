#include "mibdefs/Oid_snmpmpd.h"
