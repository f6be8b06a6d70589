#pragma once

// Room for the internal state DialogTextScroll gains later; what it holds so far is public.
class DialogTextScrollPrivate {};
