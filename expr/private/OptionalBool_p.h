#pragma once

// Room for the internal state OptionalBool gains later; what it holds so far is public.
class OptionalBoolPrivate {};
