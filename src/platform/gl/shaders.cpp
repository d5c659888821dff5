/*
 * Holds the GLSL source as pieces that are joined into programs. The vertex stages for depth, lit
 * surfaces and water call `place()`, which either placing piece defines, for scenery or for posed
 * models; the lit and water fragment stages call `sunlight()`, which one of the three shadow
 * pieces defines. GLSL needs a function before its use, so the defining piece has to come first.
 * The placing pieces fix the attribute numbers that the mesh layouts must follow. For a model, the
 * first row is its color, and each part has a matrix in three rows after it, so part 2 begins at
 * row 7.
 */
#include "platform/gl/shaders.h"

namespace cove::glsl {

// Shadows are looked up where a vertex is at rest, since the kept shadow map knows no wind.
const std::string_view kPlaceScenery = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndMotion;
layout(location = 2) in vec4 color;
uniform float seconds;
uniform float widestSway;

struct Placed { vec3 position; vec3 atRest; vec3 normal; vec4 color; };

vec2 wave(vec2 turns) {
  vec2 zigzag = abs(fract(turns) * 2.0 - 1.0);
  return zigzag * zigzag * (6.0 - 4.0 * zigzag) - 1.0;
}

Placed place() {
  vec2 gust = wave(seconds * vec2(0.19, 0.3) + position.x * vec2(0.031, 0.017) + position.z * vec2(-0.023, 0.037));
  vec3 lean = vec3(0.5 * gust.x, 0.0, gust.y) * (normalAndMotion.w * widestSway / 127.0);
  return Placed(position + lean, position, normalAndMotion.xyz / 127.0, color);
}
)";

// `rows` holds the rows of all model batches, 1024 to a line.
const std::string_view kPlaceModel = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndMotion;
layout(location = 2) in vec4 color;
// Where a mesh shared by models of several kinds has the rows of its own model; 0 elsewhere.
layout(location = 3) in float ownRows;
uniform highp sampler2D rows;
uniform int firstRow;
uniform int rowsPerModel;

struct Placed { vec3 position; vec3 atRest; vec3 normal; vec4 color; };

vec4 row(int index) { return texelFetch(rows, ivec2(index & 1023, index >> 10), 0); }

Placed place() {
  int model = firstRow + int(ownRows) + gl_InstanceID * rowsPerModel;
  int part = model + 1 + 3 * (int(normalAndMotion.w) & 255);
  mat3x4 matrix = mat3x4(row(part), row(part + 1), row(part + 2));
  vec3 world = vec4(position, 1.0) * matrix;
  return Placed(world, world, normalize(vec4(normalAndMotion.xyz, 0.0) * matrix), color * row(model));
}
)";

// Uses the place at rest, so swaying scenery casts a still shadow that matches where the lit stage
// looks it up. For models, both places are the same.
const std::string_view kDepthVertex = R"(
uniform mat4 toClip;
void main() { gl_Position = toClip * vec4(place().atRest, 1.0); }
)";

// Depth is written without any help from the fragment stage, so it has nothing to do.
const std::string_view kDepthFragment = "void main() {}";

// Takes the same call as the other two but declares no shadow map, so a program built with it
// needs none bound.
const std::string_view kNoShadows = "float sunlight(vec3 point) { return 1.0; }";

// The sampler compares `point.z` with the stored depth and gives the lit share from 0 to 1.
// Nothing is scaled or divided here, so `toShadows` must already lead to texture coordinates and
// depth from 0 to 1.
const std::string_view kPlainShadows = R"(
uniform highp sampler2DShadow shadows;
float sunlight(vec3 point) { return texture(shadows, point); }
)";

// Averages four comparisons around the point, at two offsets at right angles and their opposites,
// each a little under one texel long. Their slight turn keeps the samples from lining up with the
// texel grid. The offsets leave the depth as it is. If three samples are fully lit and one is not,
// the result is 0.75.
const std::string_view kSoftShadows = R"(
uniform highp sampler2DShadow shadows;
float sunlight(vec3 point) {
  vec2 texel = 1.0 / vec2(textureSize(shadows, 0));
  vec3 a = vec3(vec2(0.9, 0.35) * texel, 0.0);
  vec3 b = vec3(vec2(-0.35, 0.9) * texel, 0.0);
  return 0.25 * (texture(shadows, point + a) + texture(shadows, point - a) +
                 texture(shadows, point + b) + texture(shadows, point - b));
}
)";

// Light is worked out at the vertices and passed on flat, so a triangle has one color, taken from
// its last vertex; reordering a triangle's indices can change its look. Sunlight is kept apart
// from the ambient part so that shadows can dim it alone. A normal pointing straight up takes
// `ambientAbove`, one straight down `ambientBelow`, and a level one the mean. Colors are
// multiplied by alpha here, as the blending expects.
const std::string_view kLitVertex = R"(
uniform mat4 toClip;
uniform mat4 toShadows;
uniform vec3 towardsSun;
uniform vec3 sun;
uniform vec3 ambientBelow;
uniform vec3 ambientAbove;
flat out vec4 inShade;
flat out vec3 fromSun;
out vec3 shadowPoint;

void main() {
  Placed vertex = place();
  vec3 paint = vertex.color.rgb * vertex.color.a;
  inShade = vec4(paint * mix(ambientBelow, ambientAbove, 0.5 + 0.5 * vertex.normal.y), vertex.color.a);
  fromSun = paint * sun * max(dot(vertex.normal, towardsSun), 0.0);
  shadowPoint = (toShadows * vec4(vertex.atRest, 1.0)).xyz;
  gl_Position = toClip * vec4(vertex.position, 1.0);
}
)";

// In full shadow `inShade` remains, so shaded surfaces keep their ambient color. Alpha does not
// depend on the light.
const std::string_view kLitFragment = R"(
flat in vec4 inShade;
flat in vec3 fromSun;
in vec3 shadowPoint;
out vec4 result;

void main() { result = vec4(inShade.rgb + fromSun * sunlight(shadowPoint), inShade.a); }
)";

// `ground` is turned with the camera, so that the glints lie level on the screen.
const std::string_view kWaterVertex = R"(
uniform mat4 toClip;
uniform mat4 toShadows;
uniform vec2 screenRight;
uniform float farthestShore;
out vec2 ground;
out float shore;
out vec3 shadowPoint;

void main() {
  vec3 point = place().position;
  ground = vec2(dot(point.xz, screenRight), dot(point.xz, vec2(-screenRight.y, screenRight.x)));
  shore = color.r * farthestShore;
  shadowPoint = (toShadows * vec4(point, 1.0)).xyz;
  gl_Position = toClip * vec4(point, 1.0);
}
)";

// Colors the water by distance from the shore. Each `mix` covers the one before, so `bandStarts`
// must rise. `wave` repeats every whole turn: 1 at 0, 0 at a quarter, -1 at a half. `inside` gives
// 0.5 on an edge and goes from 0 to 1 within 0.625 pixels on either side, whatever the zoom. The
// surf's strength starts at 0 in each roll, which hides its jump back from the beach. Foam, surf
// and glints are joined by `max`, so overlaps do not add up. Shadow tints the water by `kShade`
// and does not blacken it.
const std::string_view kWaterFragment = R"(
uniform float seconds;
uniform float unitsPerPixel;
uniform vec3 foamColor;
uniform vec3 colors[4];
uniform vec3 bandStarts;
uniform float foamWidth;
uniform float waveSize;
uniform float glints;
uniform vec3 lightTint;
in vec2 ground;
in float shore;
in vec3 shadowPoint;
out vec4 result;

const vec3 kShade = vec3(0.68, 0.78, 0.88);

float wave(float turns) {
  float zigzag = abs(fract(turns) * 2.0 - 1.0);
  return zigzag * zigzag * (6.0 - 4.0 * zigzag) - 1.0;
}

// From 0 to 1 over the pixel in which `depth` passes 0.
float inside(float depth) { return clamp(depth / unitsPerPixel * 0.8 + 0.5, 0.0, 1.0); }

// Each cell of a staggered grid has one curved stroke, which swells and is gone again.
float glint() {
  const vec2 kCell = vec2(5.0, 4.0);
  vec2 grid = ground / kCell;
  grid.x += floor(grid.y) * 0.37;
  vec2 cell = floor(grid);
  vec3 luck = fract(cell.xyx * vec3(0.1031, 0.103, 0.0973));
  luck += dot(luck, luck.yxz + 33.33);
  luck = fract((luck.xxy + luck.yzz) * luck.zyx);
  float life = wave(seconds * 0.15 + luck.z) * 0.8 + 0.2;
  vec2 local = (grid - cell - 0.25 - 0.5 * luck.xy) * kCell;
  float stroke = 0.13 * (life - local.x * local.x) - abs(local.y - 0.25 * local.x * local.x);
  return inside(stroke) * clamp(life * 2.0, 0.0, 1.0);
}

void main() {
  float swell = wave(dot(ground, vec2(0.043, 0.061)) + seconds * 0.11);
  float chop = wave(dot(ground, vec2(-0.13, 0.11)) + seconds * 0.17 + swell * 0.12);
  float wander = waveSize * (0.75 * swell + 0.3 * chop);

  vec3 water = mix(colors[0], colors[1], inside(shore + wander * 0.8 - bandStarts.x));
  water = mix(water, colors[2], inside(shore - wander - bandStarts.y));
  water = mix(water, colors[3], inside(shore + wander * 1.5 - bandStarts.z));

  // A line of surf rolls in from the edge of the shallows, and the foam runs out again as it arrives.
  float roll = seconds * 0.16 + swell * 0.08;
  float rolled = fract(roll);
  float surfAt = mix(bandStarts.x * 1.1, foamWidth * 0.5, rolled) + chop * 0.1;
  float surf = inside(foamWidth * (0.06 + 0.2 * rolled + 0.12 * chop) - abs(shore - surfAt)) * min(rolled * 2.5, 0.85);
  float foam = inside(foamWidth * (1.0 + 0.3 * wave(roll) + 0.14 * chop) - shore);
  float sparkle = glint() * glints * clamp(shore - bandStarts.x, 0.0, 1.0);

  water = mix(water, foamColor, max(max(foam, surf), sparkle));
  result = vec4(water * lightTint * mix(kShade, vec3(1.0), sunlight(shadowPoint)), 1.0);
}
)";

// Positions are in pixels from the bottom left: on a screen 800 wide, x = 0, 400 and 800 become
// -1, 0 and 1. The attributes must match the layout that `OverlayPass` sets; `edge` is its `ramp`.
// All but `uv` are passed flat, which works because the four corners of a quad carry the same
// values. `window` holds the clip's low corner in `xy` and its high corner in `zw`, in the same
// pixels as `gl_FragCoord`.
const std::string_view kOverlayVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 atlasPoint;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 edge;
layout(location = 4) in vec4 clip;
uniform vec2 screenSize;
out vec2 uv;
flat out vec4 tint;
flat out vec2 ramp;
flat out vec4 window;

void main() {
  uv = atlasPoint;
  tint = vec4(color.rgb * color.a, color.a);
  ramp = edge;
  window = clip;
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A distance field has a `ramp` that turns its distances into coverage; a drawing has none.
const std::string_view kOverlayFragment = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 tint;
flat in vec2 ramp;
flat in vec4 window;
out vec4 result;

void main() {
  vec4 texel = texture(picture, uv);
  vec4 ink = ramp.x > 0.0 ? vec4(clamp(texel.a * ramp.x + ramp.y, 0.0, 1.0)) : texel;
  vec2 within = step(window.xy, gl_FragCoord.xy) * step(gl_FragCoord.xy, window.zw);
  result = ink * tint * (within.x * within.y);
}
)";

// Makes one triangle from the vertex numbers 0, 1 and 2, with corners at (-1, -1), (3, -1) and
// (-1, 3). It covers the whole screen, what sticks out is clipped, and there is no diagonal seam
// as there would be with two triangles.
const std::string_view kFullScreenVertex = R"(
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); }
)";

// Blurs each pixel along the edge that runs through it, which its four diagonal neighbours give away. They are read
// unfiltered, and only the two samples of the blur are filtered; where there is hardly an edge, there is no blur.
const std::string_view kSmoothEdgesFragment = R"(
uniform sampler2D picture;
uniform vec2 pixel;
out vec4 result;

float brightness(ivec2 at) { return dot(texelFetch(picture, at, 0).rgb, vec3(0.35, 0.5, 0.15)); }

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(picture, 0) - 1;
  float rising = brightness(min(at + 1, last)) - brightness(max(at - 1, 0));
  float falling = brightness(clamp(at + ivec2(1, -1), ivec2(0), last)) - brightness(clamp(at + ivec2(-1, 1), ivec2(0), last));
  vec2 along = 0.5 * vec2(falling - rising, falling + rising);
  vec2 reach = along * (0.65 / max(length(along), 0.06));
  vec2 here = gl_FragCoord.xy;
  result = 0.5 * (texture(picture, (here + reach) * pixel) + texture(picture, (here - reach) * pixel));
}
)";

}  // namespace cove::glsl
