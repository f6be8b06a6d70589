#pragma once

// Room for the internal state OptionalDouble gains later; what it holds so far is public.
class OptionalDoublePrivate {};
