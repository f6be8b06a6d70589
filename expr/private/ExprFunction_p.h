#pragma once

// A function pointer of any arity, stored untyped and cast back by the kind's arity before a call.
using ExprFunction = void (*)();
