#pragma once
// A deliberate layering fault: a folder the picture does not place.
