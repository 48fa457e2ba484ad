// A committee of layered neural networks, with their weights and training parameters.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

// Stores networks as nested lists, from committee to network to layer to node, with the weights at
// the nodes. Each network also keeps its sizes, training settings and convergence flag.
struct ANNComitee {
  struct ANNData {
    struct ANNLayerData {
      struct ANNNodeData {
        enum class ANNNodeType { Sigmoid, Linear, ReLU, Cubic, Quad, Tanh };
        // A friend, so that argument-dependent lookup finds it for an enum nested in a class. It
        // must name the last type, now 5.
        friend constexpr auto LastMember(ANNNodeType) { return ANNNodeType::Tanh; }

        PROTO_RECORD(ANNNodeData);
        PROTO_FIELD(1, std::vector<double>, weights);
        // Kept outside weights, so the length of that list does not count the bias.
        PROTO_FIELD(2, double, biasWeight);
        PROTO_FIELD(3, ANNNodeType, nodeType);
      };

      PROTO_RECORD(ANNLayerData);
      PROTO_FIELD(1, std::vector<ANNNodeData>, nodes);
    };

    struct ANNTrainingParameters {
      PROTO_RECORD(ANNTrainingParameters);
      PROTO_FIELD(1, double, momentumConstant);
      PROTO_FIELD(2, double, leakConstant);
      PROTO_FIELD(3, double, deltaStep);
      PROTO_FIELD(4, float, trainingSetPercentage);
    };

    PROTO_RECORD(ANNData);
    PROTO_FIELD(1, std::vector<ANNLayerData>, layers);
    // Stored beside the layers, not computed from them; a change to the network's shape must
    // update inputNum and outputNum too.
    PROTO_FIELD(2, int32_t, inputNum);
    PROTO_FIELD(3, int32_t, outputNum);
    PROTO_FIELD(4, std::optional<ANNTrainingParameters>, trainingParams);
    PROTO_FIELD(5, bool, hasConverged);
    PROTO_FIELD(6, std::optional<std::string>, name);
    PROTO_FIELD(7, std::optional<std::string>, datasetFile);
    PROTO_FIELD(8, double, normalisationFactor);
  };

  PROTO_RECORD(ANNComitee);
  PROTO_FIELD(1, std::vector<ANNData>, networks);
};

}  // namespace rivetta::ProtoModels
